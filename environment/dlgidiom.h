// dlgidiom.h - the international settings: language, unit system and the
// design codes, chosen in a dialog shown in the language being chosen.
//
// The record is the process's internacional_t (velkconf.h), stored in
// internac.ini.  The environment registers at start-up which code pop-ups
// are offered (idn_RegistraNormas) and the main program the application's
// check of new settings (idn_PonCompruebaInternacional), which may refuse
// them and bring the dialog back.  Dialog 10207 of the ENTORNO set:
//
//     item  3 pop-up  languages (text 805, 8 lines)
//           4 text    heading of the codes
//     8, 9  label and pop-up of the concrete code (text 806, 7 lines)
//    10,11  label and pop-up of the cold-formed steel code (text 807, 4 lines)
//    12,13  label and pop-up of the rolled steel code (text 808, 6 lines)
//           5 text    title of the unit systems, 6 and 7 their radio buttons
//
// Pop-ups of codes not offered are hidden with their labels and the others
// close up; one code alone stands, without its label, where item 4 was.
// Choosing another language rebuilds the dialog in it at once, with the
// other choices kept.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"
#include "velkconf.h"

#define NUMMAXNORMAS_HORM 7
#define NUMMAXNORMAS_ACEROCONF 4
#define NUMMAXNORMAS_ACEROLAM 6
#define IDN_DIALOGO 10207

typedef int16_t (*idn_func_cambio_t)(internacional_t *internac);   // 0 refuses the settings
typedef void (*idn_func_idioma_t)(void);

// Which code pop-ups are offered (environment start-up).
void idn_RegistraNormas(BOOL hay_normaHorm, BOOL hay_normaAceroConf, BOOL hay_normaAceroLam);
// The application's check of new settings (main program).
void idn_PonCompruebaInternacional(idn_func_cambio_t ce_OnCambioInternacional);

// Runs the settings until the application takes them: each round writes
// internac.ini (also after a cancel) and asks the check; when the language
// changed, the resource sets switch to it and alCambiarIdioma (may be NULL)
// runs.  1 when the language changed, else 0.
int16_t idn_DlogInternacional(internacional_t *internac, idn_func_idioma_t alCambiarIdioma);
// One run of the codes dialog on the record (rebuilt while the language
// changes): 1 accepted (the record holds the choice), 0 cancelled (unchanged).
int16_t idn_DlogNormas(internacional_t *internac);

// The dialog's event function for a test run (NULL: none).
void idn_PonFuncionDialogo(dlg_func_t func);
