// dopj.h - the beam design option dialogs of the job options menu.  Three
// edit the job's beam options record (opcVigas_t): the reinforcement of
// beams (dialog 257, with the montage sub-dialog 289 on its button 24), the
// torsion stiffness coefficients (283) and the torsion reinforcement factor
// (284).  Three edit default parameters of the floor program kept in
// paramvar.uni (defectos.h): the two-way picture choice (263), the skin
// bars (264) and the stirrup selection (260).
//
// Each job-option dialog gets the job's record, a copy of the stored defaults of the
// job's concrete code and a changed flag.  Accepted, every field the dialog
// edits is stored into the job's record and compared with the copy: when it
// differs the copy takes the value and the flag is raised (compasig), so
// that the menu can ask whether the copy becomes the code's defaults.
// Cancelled, nothing changes.
//
// Typed numbers are kept only inside their range: a value outside it is
// refused and the item shows the kept value again.  The coefficients run
// from 0.000001 to 1, the torsion bar length from 0 to 9.99 m, the torsion
// factor from 0 to 1.
//
// Dialog 257 keeps its numbers in their rules while typing: the force
// coefficients into 1..9.99 (0.5 shows 1.00, 12 shows 9.99), the minimum
// lengths of negative bars never rising from item 4 to 6 and item 4 at most
// the smaller of item 9 and 49, the positive ones never rising from 7 to 8,
// item 9 at least 20.  Its two pictures choose whether forces are doubled.
//
// The default-parameter dialogs mark the defaults changed so that the file
// is written at the end of the floor program: the montage and the stirrup
// selection whatever the answer, the two-way choice and the skin bars when
// accepted.  A montage value equal to its default (15; 50 under code 5, 20
// otherwise) is stored as 255, and so is a skin-bar length equal to its
// code's (0.50 under code 3, 0.00 under code 5, 1.00 otherwise).  The
// parameters are bytes of their lines: a value typed beyond what a byte
// holds is stored at the byte's limit.
//
// Module state: the values being edited, the montage criterion (start value
// 1) and the force-doubling choice of dialog 257, the code of the dialog
// running, and the job's record while the torsion dialog runs (s_opcVigas,
// NULL otherwise); one dialog at a time.
#pragma once

#include "dialogos.h"
#include "opccalc.h"
#include "plat_base.h"

struct obra_t;

#define DOPJ_DIALOGO_ARMADO 257
#define DOPJ_DIALOGO_MONTAJE 289
#define DOPJ_DIALOGO_UCORT 263
#define DOPJ_DIALOGO_ARMPIEL 264
#define DOPJ_DIALOGO_ESTRIBOS 260
#define DOPJ_DIALOGO_TORSION 283
#define DOPJ_DIALOGO_ARMADO_TORSION 284
#define DOPJ_PRIMER_COEF_TORSION 8   // items 8 to 14 of dialog 283
#define DOPJ_NUM_COEFS_TORSION 7
#define B_RECUPERAR_DEFECTO 17       // dialog 283: the code's defaults
#define DOPJ_ITEM_ARMADO_TORSION 2   // dialog 284: the factor

#define ET_CMPOPJ 0                  // dialog 257: the positive force coefficient
#define ET_CMNOPJ 1                  // the negative one
#define DOPJ_IMAGEN_SIN_DUPLICAR 2   // the two force-doubling pictures
#define DOPJ_IMAGEN_DUPLICANDO 3
#define DOPJ_PRIMER_PORC_NEG 4       // items 4 to 6
#define ET_MLP2OPJ 7                 // items 7 and 8: the positive lengths
#define DOPJ_PORC_MAX_NEG 9
#define DOPJ_ANCLAR 23               // check box
#define DOPJ_BOTON_MONTAJE 24
#define RB_CMONTSBA 1                // dialog 289: radio items 1 and 2
#define DOPJ_MONTAJE_1 6             // dialog 289: the two montage values
#define DOPJ_MONTAJE_2 7

// Lines of paramvar.uni holding the default parameters edited here.
#define DOPJ_LINEA_UCORT 85
#define DOPJ_LINEA_ESTRIBOS 77
#define DOPJ_LINEA_MONTAJE_1 158
#define DOPJ_LINEA_MONTAJE_2 159
#define DOPJ_DEFECTO_ALMACENADO 255   // a montage value or length at its default

/* ---------------------------------------------------------------- dialogs */

// Dialog 257 on the job's record.  1 when accepted, 0 otherwise (also
// when the dialog cannot be loaded).
int16_t dopj_opciones_armado(opcVigas_t *opc, opcVigas_t *copia, BOOL *cambiado, const struct obra_t *obra);
// Click function of button 24 of dialog 257: dialog 289.
int16_t dopj_dialogo_montaje(qdlog dlg, qitem item, qevt evt);
// Dialog 263: the two-way picture choice.  1 when accepted.
int16_t dopj_dialogo_ucort(void);
// Dialog 264: the skin-bar parameters of the job's code.  1 when accepted.
int16_t dopj_dialogo_armpiel(const struct obra_t *obra);
// Dialog 260: the stirrup selection.  1 when accepted.
int16_t dopj_seleccion_estribos(void);

// Dialog 283 on the job's record; the restore button takes the defaults of
// the job's concrete code.  1 when accepted, 0 otherwise.
int16_t dopj_coeficientes_torsion(opcVigas_t *opc, opcVigas_t *copia, BOOL *cambiado, const struct obra_t *obra);
// Dialog 284 on the job's record.  1 when accepted, 0 otherwise.
int16_t dopj_armado_torsion(opcVigas_t *opc, opcVigas_t *copia, BOOL *cambiado);

/* ---------------------------------------------------------------- default parameters */

// The two montage values as the dialogs show them: 255 is the default
// (15; 50 under code 5, else 20).
int16_t dopj_montaje_mostrado(int k, int norma);
// Line of paramvar.uni of the parameter of item `item` of dialog 264
// (0, 1, 4 to 14); 0 for another item.
int dopj_linea_armpiel(int16_t item);
// The skin-bar length's default under the code, in hundredths of a metre.
int16_t dopj_longitud_piel_defecto(int norma);
// A parameter line as an unsigned byte (255 for the -1 the line holds).
int16_t dopj_parametro(int linea);
