/*
 * Maps each window id to a function that builds the matching window. Filling the table builds no
 * window: that happens when an entry is called.
 */
#include "Wiring.h"

#include "common/WindowIds.h"
#include "info/Form2.h"
#include "info/Form3.h"
#include "info/aide.h"
#include "jargon/Jargonaute.h"
#include "letters/auto_.h"
#include "letters/creation.h"
#include "startup/Bienvenue.h"

namespace outragix {
namespace {

// Returning the base class gives every entry the same signature, whichever class it builds.
template <class Class>
std::unique_ptr<Window> make() {
    return std::make_unique<Class>();
}

} // namespace

WindowMakers windowMakers() {
    return {
        {windows::home, make<Bienvenue>},    {windows::automatic, make<auto_>},
        {windows::creative, make<creation>}, {windows::jargon, make<Jargonaute>},
        {windows::help, make<aide>},         {windows::about, make<Form2>},
        {windows::contact, make<Form3>},
    };
}

} // namespace outragix
