// falsos.h - stand-ins of the job tests for services of later subsystems.
#pragma once

#include "pretarch.h"

struct pretensadas_t;
// The record the old options archive holds (nullptr: no archive).
extern const struct pretensadas_t *prueba_pretensadas_archivo;

// The comparisons of the job's tables, one line a call (tabcomp_falso.cpp),
// and the table slot whose comparison replaces the table.
#include <string>
#include <vector>
extern std::vector<std::string> prueba_tabcomp_llamadas;
extern const void *prueba_tabcomp_cambia;
