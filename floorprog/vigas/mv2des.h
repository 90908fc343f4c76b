// mv2des.h - moving a beam of the current floor onto a new axis, with its
// end supports, its interior supports and the beams resting on it, and the
// offset command of the floor menu that uses it.
//
// An end of the moved beam follows in one of these ways:
//   - at a column: the support slides on the column outline, as long as the
//     new band still reaches the column (its centre between the side lines,
//     or a side line cutting its outline); else the end is immovable;
//   - at a free end, or on a beam whose piece the new end falls inside:
//     the support itself follows the end;
//   - resting on the end of one other beam: the shared support moves to
//     where the new axis crosses that beam's line, so the other beam
//     lengthens or shortens along its own line (mode 1);
//   - resting on a wall beam (or, under APDESP, on the end of one other
//     beam without a crossing): past the end of the supporting beam the end
//     becomes a displaced support (APO_VIGA_D2) of the end support its band
//     covers, which becomes APO_VIGA_D1; moved back onto that support's
//     point it is a plain end there again;
//   - resting on a beam where others meet too: the end is put where the new
//     axis crosses the first beam not within 20 degrees of it (a nearly
//     parallel one only when no other gives a crossing), on a support of
//     that beam within 0.005 or on a new one dividing or lengthening it
//     (mode 0).  Along that beam the stretch the end sweeps changes side:
//     its pieces show the panel the end brings instead of the one it moved
//     into (side codes kept, panel lists and the pieces without panel
//     updated), so that the pieces left in line where the end was join
//     again; both panels of the end are rebuilt afterwards.
// Interior supports move to where the new axis crosses the line of the
// beams crossing there (or the perpendicular of the old direction).
//
// The move is checked before anything changes: the work square (+-300 m,
// "#467#"), column ends that no longer reach their column or run into
// another beam there (119), beams overlapped (121, 122), columns run over
// (120), ends that cannot follow ("#837#"), supports that cannot follow
// their ends ("#1390#": a support with displaced supports is never
// re-attached elsewhere).  Each refusal is a
// one-button message box (in a test run it goes to the messages log and
// the run goes on).
//
// Offset command (module state): s_distanciaDesplazamiento, the offset in
// metres (0.05 at start, -5..5), kept for the run (not in the variable
// parameters file, whose rows hold no offset yet); the prompt shows it, and
// the second button edits it in a value box.
//
// Departures:
//   - a move refused after some supports had moved left the floor half
//     moved under an open undo step; here the caller's undo step puts the
//     floor back (mv_mueve_viga reinstates it), so a refusal leaves it as it
//     was;
//   - an end put on its supporting beam where the pieces it would sweep
//     do not all show one of the end's two panels is refused with "#837#"
//     before anything changes, where a new piece would otherwise name a
//     panel that does not border it;
//   - an end lengthening its supporting beam beyond an end while panels
//     border the moved beam is refused with "#837#" before anything
//     changes: the new piece would carry panels that do not close there
//     (without panels the new piece joins the floor's pieces without
//     panel, which it used to be left out of);
//   - a displaced end at a column support is not carried (refused with
//     "#837#");
//   - a support freed by a re-attached end hands its trimmer reference
//     over only to a new support that has just taken the running one (an
//     existing support keeps its own, so no text is given out twice);
//   - a new support takes the later of the floor's next trimmer reference
//     and the running base of beam entry (rb_base_planta), the floor's
//     then advancing past it: taken from the floor's alone, it repeated
//     one that beam entry had given since the floor was read;
//   - a wall end's support is followed into another wall's groups outside
//     this wall's range (mv2muro.h) once the wall beam's move is done, not
//     before the support takes its new point: a refusal there refuses the
//     move all the same, and the group edit puts every group back;
//   - wall ends do not count as supports of the alignment's support mode;
//   - a move whose new axis leaves the work square was refused only when a
//     current support already lay outside it, so beams could be moved out
//     of the square; here any new point outside it refuses the move;
//   - the offset is kept for the run and not in the variable-parameters
//     file, which has no line for it.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "array.h"
#include "punto.h"

struct apoyo_t;
struct planta_uni_t;
struct trozo_viga_t;
struct viga_t;

#define MV_DISTANCIA_MAXIMA 5.0   // m, either way

// Reference side of a beam end, seen from origin to end; a point's side
// (vi_lado_punto) uses the same numbers.
enum { EJE = 0, DERECHA = 1, IZQUIERDA = 2 };

/* ---------------------------------------------------------------- the move */

// vi onto the axis pOrg-pExt (owned and freed here).  The supports its
// ends left, when they are still beam supports, go to *apOrgAbandonado and
// *apExtAbandonado.  FALSO: refused with a message; the floor is untouched
// unless an interior support refused (the caller's undo step restores it).
int16_t mv2_desplaza_viga(punto_t *pOrg, punto_t *pExt, struct viga_t *vi, struct apoyo_t **apOrgAbandonado,
                          struct apoyo_t **apExtAbandonado, int16_t rehacerPanyos, struct planta_uni_t *planta);
// One support move of a beam end, its arguments together.
typedef struct mv2_desplaza_apoyo_t {
    struct apoyo_t *apD;            // the support moved (the beam's origin or end support)
    const punto_t *p_ap;            // its new point on the supporting beam; NULL: it follows pFinal
    const punto_t *pFinal;          // the beam end's new point
    struct viga_t *vi_apo;          // the supporting beam, or NULL
    int modo;                       // 0 re-attached on vi_apo, 1 the support moves, 2 a displaced end
    struct trozo_viga_t *trv;       // the beam's piece at this end
    struct apoyo_t *apAbandonado;   // out: the support the end left, when still a beam support
    int16_t esOrigen;
    double anchoIzq, anchoDer;      // the beam's half-widths
    const punto_t *pOtro;           // the new point of the beam's other end
    int16_t sobreMuro;              // the beam rests on a wall beam
    struct apoyo_t *apBaseDelDesplazado;   // mode 2: the base support, or NULL
    int16_t posibleCambioDeVigasAdosadas;  // out: pieces of other beams changed panel
    struct planta_uni_t *planta;
} mv2_desplaza_apoyo_t;

// Whether the support apD can follow in mode modo to p_ap on vi_apo (with
// the base apBaseDelDesplazado, mode 2 only): a support with displaced
// supports is never re-attached elsewhere.
int16_t mv2_es_posible_desplazar_apoyo(int modo, struct apoyo_t *apD, const punto_t *p_ap, struct viga_t *vi_apo,
                                       struct apoyo_t *apBaseDelDesplazado);
// Carries one support move out (mv2_es_posible_desplazar_apoyo answered
// CIERTO for it).  An end re-attached elsewhere on its supporting beam
// leaves its support; a single piece left there is joined away with it,
// unless sobreMuro (a wall beam keeps its stretch, the support becomes a
// free end).  A new support made for a re-attached end takes the
// floor's next trimmer reference (refBaseBrochal, then advanced); when the
// support the end left is freed and had a reference, the new support takes
// that one and the floor's next reference goes back to the one just taken.
int16_t mv2_desplaza_apoyo(mv2_desplaza_apoyo_t *d);
// The support the end at antAp (piece trv) uses at p on vi_apo: an end
// support of the piece holding p within 0.005, a new one dividing that
// piece (*nuevo), or a new one lengthening vi_apo beyond its end antAp
// (*nuevo); NULL when p is antAp's point.  The stretch of vi_apo swept
// changes panel (*posibleCambioDeVigasAdosadas set).
struct apoyo_t *mv2_reubica_extremo(struct apoyo_t *antAp, struct trozo_viga_t *trv, const punto_t *p,
                                    struct viga_t *vi_apo, BOOL *nuevo, int16_t *posibleCambioDeVigasAdosadas,
                                    struct planta_uni_t *planta);
// The end of trv at ap (its origin when esOrigen) displaced to p: a
// displaced support moves, or is dissolved back onto its base at the base's
// point; another support gets a new displaced support at p referring to it
// (it becomes APO_VIGA_D1), unless it is the APO_VIGA_D1 of trv's own beam,
// which moves.
BOOL mv2_desplaza_apoyo_base(struct apoyo_t *ap, const punto_t *p, struct trozo_viga_t *trv, int16_t esOrigen,
                             struct planta_uni_t *planta);
// Support ap itself to p (a column support onto its outline along the
// axis towards pOtro); the displaced supports that refer to it move by
// the same vector.
BOOL mv2_mueve_apoyo(const punto_t *p, struct apoyo_t *ap, const punto_t *pOtro, struct planta_uni_t *planta);

// vi takes the total width anchoNuevo (from anchoAnt) with one face kept:
// with conservarLados its recorded reference sides decide, else the side of
// pRef (on the beam: the axis stays).  FALSO when the move refused (the old
// width back).
int16_t mv2_cambia_ancho_viga(double anchoNuevo, double anchoAnt, const punto_t *pRef, struct viga_t *vi,
                              BOOL conservarLados, struct apoyo_t **apOrgAbandonado,
                              struct apoyo_t **apExtAbandonado, struct planta_uni_t *planta);
// vi moved so that its line lado (EJE, DERECHA, IZQUIERDA) lies on the line
// pOrg-pExt, which must be within 45 degrees of the beam; ladoOrg and ladoExt
// become its reference sides.  1 moved.
int16_t mv_mueve_viga_a_recta(int lado, const punto_t *pOrg, const punto_t *pExt, int8_t ladoOrg, int8_t ladoExt,
                              struct viga_t *vi, struct planta_uni_t *planta, BOOL redibujar);
// The same as one edit: the bracket around the move, the panels along it
// marked; a refusal puts *planta back to the open undo step of the floor.
// A wall beam moves with its job wall in every group of the wall's range,
// one wall undo step msgUndo (NULL: the undo stack emptied); a group that
// refuses leaves every group as it was.
int16_t mv_mueve_viga(int lado, const punto_t *pOrg, const punto_t *pExt, int8_t ladoOrg, int8_t ladoExt,
                      struct viga_t *vi, struct planta_uni_t **planta, const char *msgUndo);

// Every wall beam of muro (a muro_t) on planta takes the wall's section
// for the floor's group again and is laid on the wall's line, taken at the
// active floor of group grupoReferencia (USHRT_MAX: no particular floor).
// FALSO at the first beam refused (its section back; the caller's undo step
// or group copies restore the floor).  No wall beam: CIERTO.
BOOL mv2_rehace_vigas_de_muro(void *muro, struct planta_uni_t *planta, uint16_t grupoReferencia);
// The wall beams of job wall idMuro on planta, but viMovida, moved by their
// axis onto the line pOrg-pExt, the panels along them rebuilt.  1 when all
// moved.
int16_t mv_mueve_vigas_de_muro(const punto_t *pOrg, const punto_t *pExt, uint16_t idMuro, struct viga_t *viMovida,
                               struct planta_uni_t *planta);
// Job wall idMuro onto the line pOrg-pExt in every group of its range: its
// wall beams (viMovida, already moved when vigaYaMovida, skipped) moved on
// each floor, the touching walls (murosTocados, with those already
// displaced, both arrays taken over) checked.  Without vigaYaMovida the
// group processing starts here (the undo stack emptied without msgUndo).
// With grabarMuros the wall takes the new line (swapped unless
// mismoSentido) and the walls file is written; msgUndo records one wall
// undo step.  1 done; 0 every group as it was.  *planta: the current floor.
int16_t mv_mueve_muro_en_grupos(const punto_t *pOrg, const punto_t *pExt, uint16_t idMuro, int8_t ladoOrg,
                                int8_t ladoExt, struct viga_t *viMovida, struct planta_uni_t **planta,
                                BOOL vigaYaMovida, array_t *murosTocados, array_t *murosYaDesplazados,
                                BOOL grabarMuros, BOOL mismoSentido, const char *msgUndo);

/* ---------------------------------------------------------------- the alignment */

// A click of the alignment row.  Line mode (the status line's snap switch
// on, or a job without columns and walls): mv_pulsa_ajustar_a_linea.
// Support mode: the nearest beam's ends in the clicked third (both in the
// middle) go to the centre of their column (a click on the beam) or put
// the clicked face on the column's farthest point on that side.  CIERTO
// when it moved.
BOOL mv_pulsa_ajustar(const punto_t *punto, struct planta_uni_t **planta);
// The nearest beam's axis (a click on it) or clicked face laid on the
// nearest line within 15 (7 on small screens) pixels plus the beam's width
// of the click: a segment of a job contour shown, or a straight template
// line, which wins only when strictly nearer.  No line: nothing, FALSO.
BOOL mv_pulsa_ajustar_a_linea(const punto_t *punto, struct planta_uni_t **planta);
// Row 7 of the floor menu ("#4#").
int mv_ajustar_vigas(char tecla, int opcion, void *planta);

/* ---------------------------------------------------------------- the offset command */

// A click of the command: the nearest beam offset on the clicked side.
// CIERTO when it moved.
BOOL mv_pulsa_desplazar(const punto_t *punto, struct planta_uni_t **planta);
double mv_distancia_desplazamiento(void);
void mv_pon_distancia_desplazamiento(double d);   // held to -5..5
// The value box "#1319#" on the offset (-5..5, to the thousandth); FALSO
// when it was cancelled and the offset stays.
BOOL mv_pide_distancia_desplazamiento(void);
// Row 12 of the floor menu ("#8#").
int cbv_desplazar_vigas(char tecla, int opcion, void *planta);
void mv2des_reinicia(void);   // tests: offset 0.05
