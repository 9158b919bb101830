#pragma once
// The components that run in one frame phase (Update, or FixedUpdate), visited in creation order
// but only while active: a crowded battle keeps thousands of pooled objects parked, and a pass
// that looked at each of them every frame would spend most of its time finding them inactive.
//
// A pass runs each active, started component's phase in creation order, as a pass over every
// component would: one that turns active during the pass runs in it when it comes after the
// component running (it was made later), and waits for the next pass otherwise; one that turns
// inactive before its turn is passed over. A component whose phase turns out to be the empty
// default is never visited again.
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class PhaseList {
public:
    using Phase = void (Component::*)();
    // own: whether the component may have the phase; listed: whether it is in this list.
    PhaseList(Phase phase, bool Component::*own, bool Component::*listed)
        : phase_(phase), own_(own), listed_(listed) {}
    PhaseList(const PhaseList&) = delete;
    PhaseList& operator=(const PhaseList&) = delete;

    // The component turned active.
    void OnActive(Component& c);
    void Run();
    // Drops the destroyed components, before their memory is freed.
    void ForgetEnded();

private:
    // The creation order kept beside the component, so that sorting and merging read no component.
    struct Entry {
        uint64_t serial;
        Component* component;
    };
    static bool MadeBefore(const Entry& a, const Entry& b) { return a.serial < b.serial; }
    static bool MadeAfter(const Entry& a, const Entry& b) { return a.serial > b.serial; }  // for the heap
    void MergeCame();
    // Runs the phase of a component; whether it stays listed.
    bool Visit(Component& c);
    // Visits those that turned active during this pass and come before limit (in creation order),
    // behind the place reached.
    void VisitCameBefore(uint64_t limit, uint64_t& reached);

    Phase phase_;
    bool Component::*own_;
    bool Component::*listed_;
    std::vector<Entry> active_;  // in creation order; some may have turned inactive since
    std::vector<Entry> came_;    // turned active since the last pass, in any order
    std::vector<Entry> during_;  // turned active during the running pass: a heap, earliest first
    std::vector<Entry> merged_;  // scratch for the merge
    bool passing_ = false;
};

}  // namespace engine
