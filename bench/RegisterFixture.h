#pragma once

class TestDatabase;

// A month of a busy hospital: registrations with their visits and service lines,
// lineCount lines in all, every one of them in March 2024.
void loadRegisterFixture(const TestDatabase &database, int lineCount);
