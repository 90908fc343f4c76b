// falsos.h - stand-ins of the job tests for services of later subsystems.
#pragma once

#include "pretarch.h"

struct pretensadas_t;
// The record the old options archive holds (nullptr: no archive).
extern const struct pretensadas_t *prueba_pretensadas_archivo;
