// dgtr.h - the label style picker of the hollow-core reinforcement views
// (record 2016 of the floor mode's resources): items 1 to 18 each show a
// sample in label style i, an alignment 10 m long with two bars labelled as
// the joist-floor reinforcement drawing labels them; 19 cancel, 20 accept,
// 21 the check box of the dimensioned hooks.  A click on a sample selects
// it (painted on colour 15 and framed; the others on colour 0).
//
// The samples are built on first use and kept until dgtr_libera.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define DGTR_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DGTR_DIALOGO 2016
#define DGTR_NUM_ESTILOS 18
#define DGTR_ANCHO_MINIMO 2.7   // metres across every sample at least

// 1 when accepted: *tipo the style chosen (1..18) and *marca the check box.
int16_t dgtr_elige_tipo_rotulo(int16_t *marca, int16_t *tipo);
// The picker as the hollow-core view options open it on their label
// pictures: CIERTO when accepted with another style or check box, written
// back then.
BOOL dgtr_dialogo_rotulo(BOOL *acotar_patillas, uint16_t *rotulo);
// The dialog filled for a style and a check box, its selection and its
// answers (tests run them apart).
qdlog dgtr_crea_dialogo(int16_t marca, int16_t tipo);
void dgtr_selecciona(qdlog dlg, int16_t tipo);
int16_t dgtr_seleccionado(void);
void dgtr_lee(qdlog dlg, int16_t *marca, int16_t *tipo);
// The extents of sample i: x from the alignment with a margin, y at least
// DGTR_ANCHO_MINIMO across, widened equally on both sides.
void dgtr_limites_muestra(int16_t i, double *xmin, double *ymin, double *xmax, double *ymax);
void dgtr_libera(void);
