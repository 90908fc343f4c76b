// kiralv.h - the calculated data of a floor group's beam alignments (the
// floor's aliviga records, aliviga.h), which the floor program keeps in
// the group's file (GR%03u.PLN) and its beam results read (kir_).
//
// A beam of an alignment is reinforced over the model's beam bars that lie
// on it: a bar of the group's first level whose mid-point is on one of the
// beam's pieces (within half the beam's width of its axis).  An alignment
// is walked from its first beam to its last; a beam runs along it when its
// own origin is the end the walk enters it by (the first beam: the end
// away from the second).  Per beam:
//   bars         its bars in the order of the walk, their lengths in mm
//                (mmsViga), the number in barra.pes of the first one met
//                (nBarras): the bars of a beam are numbered one after
//                another along the beam's own direction, so a beam against
//                the walk counts down from it (the floor program reads
//                each of its bars mirrored, so barra.pes holds every bar as
//                it runs);
//   direction    from the start of its first bar to the end of its last
//                along the walk (senos, cosenos), orgs that start;
//   tipos_nudo   1 along the walk, -1 against it, twice that for a beam
//                with a support piece before it; the two ends 1 when the
//                walk's start (the first beam's end it leaves from) lies
//                beyond the first bar's start, and its end beyond the last
//                bar's (an end piece there), else 0;
//   pieces       an end piece from the walk's start to the first bar (the
//                bar's forces at its start held along it); between two
//                beams whose bars leave a gap (the width of the support
//                between them) a support piece, the gap's forces; an end
//                piece from the last bar to the walk's end: all in
//                entrebar.pes, the alignment's pieces in the walk's order
//                the records nudo_inicial, nudo_inicial + 1, ... (0 when
//                it has none), numbered one after another over the
//                alignments and groups in order (kir_graba_entrebarras);
//   trimmers     none marked (acBroch 0);
//   design spans one a beam (tramos: first and last beam the beam itself).
// The calculation spans are KIRVO's design spans: the bars in the walk's
// order, joined across every joint where the beam goes on (kirmod.h: no
// support there), valores_tramos their boundaries along the walk (from
// origen, the gaps inside the columns counted),
// orgsTramos and extsTramos their ends, numeroEnGrupoTramos and
// numeroTotalTramos their places in the group and in the job (running
// counts the caller carries over the alignments and groups in order).
// numero_portico: the job's frame (kirport.h) whose spans are exactly the
// alignment's, in the same order; 0 when none is (the floor program then
// takes the alignment for one without a frame).  origen and extremo (and
// their second pair): the walk's first and last points (the bars' ends
// where no end piece lies beyond them).
//
// The earlier calculated data go first (the equal-frame id, valor_a,
// valor_b and the 16-bit field, which the floor keeps, stay).  An
// alignment one of whose beams has no bar, whose bars are not numbered one
// after another, or whose numbers do not fit the record's 16 bits keeps no
// calculated data and is counted in sinDatos (1-based).
#pragma once

#include <cstdint>
#include <vector>

#include "kirmod.h"
#include "kirport.h"
#include "plat_base.h"

struct aliviga_t;
struct planta_uni_t;
struct kir_sentido_t;

// A support piece: the stretch inside a support from the bar before it to
// the bar after it along the walk.
typedef struct kir_entrebarra_t {
    int32_t antes, despues;   // indices into the bars
    int salida, entrada;      // the end (0 origin, 1 end) of `antes` and of `despues` at the piece
} kir_entrebarra_t;

// Sets the data of every alignment of pl, floor group `grupo`, from the
// bars delGrupo (indices into barras: the bars of the group's first level)
// and the job's frames.  *numeroTotal: the calculation spans of the groups
// before (in), and with this one's (out); *piezas: the support pieces of
// the alignments before, piece k record k + 1 of entrebar.pes (in), and
// with this group's (out).  The alignments given data.
int kir_datos_alineaciones(struct planta_uni_t *pl, uint16_t grupo, const kir_barra_modelo_t *barras,
                           const std::vector<int32_t> &delGrupo, const std::vector<kir_linea_portico_t> &porticos,
                           uint16_t *numeroTotal, std::vector<kir_entrebarra_t> *piezas,
                           std::vector<uint16_t> *sinDatos);
// The walk of alignment a of floor pl, group `grupo` (kirpost.h): from
// the end of its first beam away from the second (a beam alone: its
// origin) towards the far end of its last.  FALSO for an alignment
// without beams or points.
BOOL kir_sentido_alineacion(struct aliviga_t *a, struct planta_uni_t *pl, uint16_t grupo, struct kir_sentido_t *s);

// Writes the support pieces into the envelope file of the pieces at ruta
// (which holds its format word), piece k as record k + 1, from the section
// forces of esfbar: per combination the forces run straight from those of
// the bar before, at its station by the piece as the floor program shows
// it, to those of the bar after; the envelope over the combinations at the
// 15 stations, the torsion the wider of the two bars'.  A piece one of
// whose bars esfbar does not hold (or holds on other combinations) is
// written as zeros and counted in *sinEsfuerzos.  FALSO when the file
// cannot be opened.
BOOL kir_graba_entrebarras(const char *ruta, const char *esfbarDat, const char *esfbarInd,
                           const kir_barra_modelo_t *barras, const std::vector<kir_entrebarra_t> &piezas,
                           int *sinEsfuerzos);
