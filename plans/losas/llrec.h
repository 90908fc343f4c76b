// llrec.h - the listing of the rectangular-slab data of the job's slab
// meshes: for every group, each rectangular slab with its span limits in
// x and in y, its depth and the three quantities of each direction (the
// start and end ones left out, "--", under the slab's threshold).
//
// The data come from the meshes' files LLR<mesh>.DAT (dlr.h) that the slab
// reinforcement leaves for the codes with rectangular slabs; the meshes from
// the job's slab files through the slab results reader (ldib.h).  The
// listing is written into a work file of the run (lsttrab.h), shown in the
// listing box and deleted.  Texts: the floor catalog UNIDIR 1536 to 1545,
// the separator 787 and the print file 766 of ENTORNO.
//
// Entries are sorted by group, slab and direction ('H' before 'V'); the
// entries of a slab come as a pair, its 'H' entry and its 'V' one.
//
// Departures, faults mended: two entries of one slab and direction, and an
// entry without its pair, ended the program as internal errors; they come
// from another program's files, so here the listing is refused with one
// report naming the mesh's file (duplicates), or the single entry is left
// out with one report naming its group and slab.  A short or damaged file
// is reported by name and nothing is listed.  The work file is the run's
// own (lsttrab.h) rather than a shared "LISTADO.TMP".
#pragma once

#include <cstdint>
#include <vector>

#include "dlr.h"
#include "datcalc.h"
#include "obcmbtab.h"
#include "plat_base.h"

struct listado_t;
struct obra_t;

#define LLREC_CATALOGO "/usr/VELK/BRALDEN/UNIDIR"

// Every absolute mesh of groups 0 .. numGrupos has its file with a header
// of version 1 or later (the slab files open).
BOOL llrec_hay_datos(const char *obra, uint16_t numGrupos);
// The sorted entries of those meshes; FALSO (reported) when a file cannot be
// read whole or holds an entry twice.
BOOL llrec_lee_entradas(const char *obra, uint16_t numGrupos, std::vector<dlr_entrada_t> *entradas);
// The listing's body into listado (after its page header).
void llrec_escribe(struct listado_t *listado, const struct obra_t *obra, uint16_t numGrupos,
                   const std::vector<dlr_entrada_t> &entradas);
// The whole listing, shown in the listing box.
void llrec_listado(const struct obra_t *obra, const datosCalc_t *datos, uint16_t numGrupos);
