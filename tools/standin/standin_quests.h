#pragma once
// What the stand-in's pirate exam counts toward which task.
#include <cstdint>

namespace standin {

enum class ExamEvent { StandardSink, MonsterKill, ChestOpened, AdmiralHit };

// The task of the exam at level 1 to 9 that an event counts toward, or -1:
// a standard ship of name 2(L - 1) + i counts for task i (0 to 2), the
// level's monster (name L - 1) for task 3, any chest for task 4, a hit on
// the level's map admiral (name L - 1) for task 5.
int ExamTaskOf(int level, ExamEvent event, int npcid);

}  // namespace standin
