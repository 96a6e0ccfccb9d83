// Outcomes pinned to committed files. A test hands over its result as text
// of records ("name field=value ...", one a line, as EndStateText writes
// them); it is compared with tests/expected/<name>.txt field by field, and
// a difference fails the test naming each record and field that changed.
//
// When a change to the game's rules is meant to change the outcome, run the
// tests with BRENMOOR_UPDATE_EXPECTATIONS=1: the files are rewritten from
// what the game does now (and the tests pass); look at `git diff
// tests/expected` and commit the files with the change.
#pragma once

#include <string>

void ExpectAsCommitted(const std::string& name, const std::string& actual);
