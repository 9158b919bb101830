/*
 * Runs the program once and turns the outcome into an exit status: 0 for success or help, 2 for a
 * usage mistake, 1 for other standard exceptions.
 */
#include <exception>
#include <iostream>

#include "Options.h"
#include "Program.h"
#include "UsageError.h"

int main(int argc, char** argv) {
    try {
        Options options = ParseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::cout << UsageText();
            return 0;
        }
        RunProgram(options);
        return 0;
    } catch (const UsageError& error) {
        // UsageError is a std::exception too, so this handler has to come first.
        std::cerr << "gridcharge: " << error.what() << "\nTry 'gridcharge --help'.\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "gridcharge: " << error.what() << "\n";
        return 1;
    }
}
