// velkconf.h - international settings and run switches.
//
// Internacional is the process-wide record of the concrete design code, the
// steel codes that go with it, the language of every text (the two-digit
// suffix of the message catalogs) and the unit system.  It is zero until
// conf_lee_internacional runs during start-up and changes only through the
// read and write functions here.  The record is plain data: nothing to free.
//
// The settings live in the profile file CONF_FICHERO_INTERNACIONAL, section
// "Internacional", one key a field ("Norma", "NormaAceroConf",
// "NormaAceroLam", "Idioma", "Sistema de Unidades"), integers in decimal.  A
// key is written only when its value differs from its default (1, except the
// steel codes, whose defaults follow the concrete code); a missing key, or a
// missing file, means the default.  A record equal to the defaults leaves no
// file.  Writing never leaves the file half-done: the new file is made beside
// it and takes its name whole.
//
// The run switches are environment variables tested for presence only and
// read at every use, never cached:
//   VELKTEST   a test run: reports end the program with exit code 4
//   PARARTEST  with VELKTEST, boxes are shown as in a normal run
//   ENPRUEBA   extra debugging checks and warnings
//   ARGS       hand-over parameters are echoed to the standard output
//   CAPTURAFINAL  a program of the interactive environment writes its main
//              window, as it stands when the program ends, to
//              CONF_CAPTURA_PNG and the rectangles of its menu column and
//              message line to CONF_CAPTURA_ZONAS
#pragma once

#include <cstdint>
#include "plat_base.h"

#define CONF_VELKTEST  "VELKTEST"
#define CONF_PARARTEST "PARARTEST"
#define CONF_ENPRUEBA  "ENPRUEBA"
#define CONF_ARGS      "ARGS"
#define CONF_CAPTURA   "CAPTURAFINAL"

#define CONF_CAPTURA_PNG   "\\SESIONES\\DATOS\\CAPTURA1.PNG"
#define CONF_CAPTURA_ZONAS "\\SESIONES\\DATOS\\ZONAS.TXT"

#define CONF_FICHERO_INTERNACIONAL "/usr/VELK/BRALDEN/internac.ini"
#define CONF_SECCION_INTERNACIONAL "Internacional"

typedef struct {
    int32_t norma;              // concrete design code, 1 to 7
    int32_t normaAceroConf;     // cold-formed steel code
    int32_t normaAceroLam;      // rolled steel code
    int32_t idioma;             // language number of the catalogs
    int32_t sistema_unidades;   // unit system, 1 or 2
} internacional_t;

extern internacional_t Internacional;

// --- settings file ---
// Reads the settings file into Internacional (a missing key or file gives
// the defaults) and copies the record to destino when given.  Leaves the
// settings file and section as the current ones of the profile layer.
void conf_lee_internacional(internacional_t *destino);
// Replaces the settings file by one holding only the values of datos that
// differ from their defaults, then copies datos into Internacional.
void conf_graba_internacional(const internacional_t *datos);
// Default steel codes of a concrete code (1 to 7); other codes are an
// internal error and leave both.
void conf_normas_acero_defecto(int32_t norma, int32_t *normaAceroConf, int32_t *normaAceroLam);

// --- run switches ---
BOOL conf_modo_normal(void);   // CIERTO when VELKTEST is not set
