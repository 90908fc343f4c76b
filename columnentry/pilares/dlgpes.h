// dlgpes.h - the worst-case examination of one column span: the force
// triples that govern the span (hpesimo.h), each taken through the code's
// steps (small-section factor, minimum eccentricity, second order) and put
// to the section equilibrium with the span's bars; as a dialog of its own
// (dialog 4127 of ENTPIL2) or as a panel of the column reinforcement
// dialog; and the texts that describe a span's reinforcement and a piece.
//
// Module state, one examination at a time (dlgpes_prepara opens it,
// dlgpes_termina closes it): the job, the column and its span (USHRT_MAX
// the start); the span's piece m_pil and the piece above m_sup (NULL for
// the top span and the start); the worst-case sets of both (concrete) or
// their combined-force lists (steel); the concretes of both and the column
// steel; the span's bars laid out in its own section and, for the
// continuity check, in the section above; the current row and the result
// of its computation (validity, neutral-axis direction, extreme strains).
// The sets and lists stay the caller's unless dlgpes_termina is told to
// free them.  The span's stored result is read and never changed: its
// re-check works on a copy.
//
// Mended on purpose:
//   - preparing while an examination is open, or with a combined-force
//     list that is not the member's family, went on with the old state
//     after the assertion; here the call is refused (FALSO) and the open
//     examination is left as it is;
//   - a row beyond the list shown (a list changed under a scroll) is not
//     computed: the row is checked against the list;
//   - the section drawing (item 5) drew each bar with its diameter as the
//     circle's radius, twice its size: the circle takes half the diameter;
//   - the material diagrams' values (item 6) were written in whatever text
//     colour was current, black on the dialog's dark face, unseen: they
//     take white on a dark face and black on a light one.
//
// The drawings: item 5 the piece in colour 7 with its bars and, in colour
// 1, the neutral axis labelled "LN"; item 6 the strain, concrete-stress and
// steel-stress diagrams in three bands; item 7 the envelope in (Mx, My, N)
// seen obliquely, its axes in colour 1, its edges in colour 4, the current
// row marked in exclusive-or.  A steel piece is drawn by its extents (the
// profile drawing is the steel layer's, not in the suite yet).  A change of
// row draws the envelope again, which moves the mark.
//
// dlgpes_dialogo_pesimos has the span callback's form of the walk
// (obtramo2.h), so it is handed to obtramo2_procesa_tramo and
// obtramo2_procesa_arranque as it stands; the dialog's result is kept in
// dlgpes_ultimo_resultado.
//
// Fault mended: a combination was put through the minimum eccentricity,
// the second order and the section check with its moments' signs, and any
// negative moment (most worst cases have one) stopped the program on the
// check's "moments not negative" assertion; here the steps take the
// moments' sizes, as the design does (the row keeps its signed first-order
// forces for showing).
//
// Not built yet: the plate's sides in the reinforcement text of a steel
// start with plate results (the item is hidden then: the plate's result and
// sides are the base-plate layer's, not in the suite yet).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"
#include "obtramo2.h"
#include "pilares.h"
#include "pilpesim.h"
#include "sechorm.h"

#define DLGPES_DIALOGO 4127

// CIERTO when the governing triple of the current reinforcement belongs to
// pil (always for a steel pil); FALSO also when refused (an examination
// open, a list of the wrong family, a missing set or list), the open one
// left intact.  pil NULL: the column start, examined with sup's piece.
BOOL dlgpes_prepara(planta_pilar_t *pil, planta_pilar_t *sup, pesimos_t *trpil, pesimos_t *trsup,
                    combs_pilar_t *combsAceroConfPil, combs_pilar_t *combsAceroConfSup, combs_pilar_t *combsAceroLamPil,
                    combs_pilar_t *combsAceroLamSup, tramo_result_t *piRes, tramo_result_t *piResSup, obra_t *obra,
                    pilar_t *pilar, uint16_t tramo);
// Ends the examination; with liberar the sets and lists are freed too.
void dlgpes_termina(BOOL liberar);
BOOL dlgpes_preparado(void);

// The panel's services (items of the caller's dialog).
void dlgpes_selecciona_inferior(qdlog dlg, qitem lista, qitem diagramas, int16_t idAxil1, int16_t idAxil2,
                                int16_t idEsfuerzos);
void dlgpes_selecciona_superior(qdlog dlg, qitem lista, qitem diagramas, int16_t idAxil1, int16_t idAxil2,
                                int16_t idEsfuerzos);
BOOL dlgpes_recalcula_fila(qdlog dlg, int16_t fila, int16_t idAxil1, int16_t idAxil2, int16_t idEsfuerzos);
void dlgpes_elige_axil(qdlog dlg, qitem item, int16_t idAxil1, int16_t idAxil2);

// The examination's state, for the callers' drawings and tests.
BOOL dlgpes_examina_superior(void);   // the upper data are examined
int16_t dlgpes_fila_actual(void);
// Validity of the last computation, its neutral-axis direction and strains.
BOOL dlgpes_resultado(double *cos_ln, double *sen_ln, double *def1, double *def2);
// The bars of the examined piece as they are drawn and checked.
const pos_barras_t *dlgpes_barras(void);
// The governing triple of the current reinforcement.
void dlgpes_referencia(double *N, double *Mx, double *My);

// Row fila's forces after the small-section factor, the minimum
// eccentricity and second order (outputs optional; Mx2, My2 equal Mx1,
// My1); FALSO for a steel piece, a row beyond the list or an inadmissible
// or failed second order.
BOOL dlgpes_esfuerzos_combinacion(obra_t *obra, pilar_t *pilar, uint16_t tramo, planta_pilar_t *pil,
                                  pesimos_t *pesimos, combs_pilar_t *combsAceroConfPil,
                                  combs_pilar_t *combsAceroLamPil, uint16_t indHor, uint16_t indAcer, uint16_t fila,
                                  double *axil1, double *Mx1, double *My1, double *axil2, double *Mx2, double *My2);

// The strain and stress diagrams of the last computation, as a user
// item's draw function (the panel's owner gives it to its diagrams item).
void dlgpes_dibuja_diagramas(qdlog dlg, qitem item);

// ---- texts
// The span's reinforcement into item (texts 0 and 4 of the caller's text
// group: insufficient, failing base plate); hidden for a steel span.
void dlgpes_texto_armado(qdlog dlg, qitem item, obra_t *obra, pilar_t *pilar, uint16_t tramo);
void dlgpes_texto_dimensiones(qdlog dlg, qitem item, obra_t *obra, const planta_pilar_t *pieza,
                              const char *formato_rect, const char *formato_circ);
// "%d%s": the count and the diameter's name; FALSO, buffer empty, for a
// diameter not in the list or not usable in columns.
BOOL dlgpes_texto_barras(char *buffer, size_t tam, const serie_diametros_t *diametros, int numBarras,
                         uint16_t indDiam);

// ---- the dialog (the walk's span callback)
void dlgpes_dialogo_pesimos(planta_pilar_t *pil, planta_pilar_t *sup, pesimos_t *trpil, pesimos_t *trsup,
                            combs_pilar_t *combsAceroConfPil, combs_pilar_t *combsAceroConfSup,
                            combs_pilar_t *combsAceroLamPil, combs_pilar_t *combsAceroLamSup, tramo_result_t *piRes,
                            tramo_result_t *piResSup, obra_t *obra, pilar_t *pilar, uint16_t tramo);
int16_t dlgpes_ultimo_resultado(void);
// Tests: an event watcher of the dialog (0 consumes the event).
void dlgpes_pon_observador(dlg_func_t func);
