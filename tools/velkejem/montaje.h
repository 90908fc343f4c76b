// montaje.h - a job's columns and shear walls and a group's floor put
// together in memory as the column entry and the floor program leave them, for the programs that
// write whole jobs with the suite's writers (the example job, the program
// tests' job).
//
// The records made here belong to the job or the floor they are put in,
// and are freed with them (obra_libera, pl_borra).  The module keeps no
// state; it calls the job's, the floor model's and the floor program's
// services, which each user links.
#pragma once

#include <cstdint>

#include "cotas.h"
#include "obra.h"

struct planta_uni_t;
struct trozo_viga_t;
typedef struct panyo_t panyo_t;

// A base point of the job's point set at (x, y), in no association yet:
// its index.
uint16_t mon_punto_absoluto(geo_t *puntos, double x, double y);
// A copy of column c appended to the job on the base point punto, as the
// column entry inserts it: the point joins the associations of the
// column's groups through its flags (the job's associations hold no
// points of their own).
void mon_pon_pilar(obra_t *obra, const pilar_t *c, uint16_t punto);
// A straight shear wall of one leg from (x1, y1) to (x2, y2), espesor
// thick (m, centred on that line) on every floor of groups gpi..gpf, as
// the column entry leaves it: a new wall type (its two base points
// relative to the wall's start, one segment carrying the leg's widths a
// floor) used once, on a new base point at (x1, y1) and under the job's
// next default reference; the type is named nombre.  Its index among the
// used walls.
uint16_t mon_pon_pantalla(obra_t *obra, const char *nombre, double x1, double y1, double x2, double y2, double espesor, uint16_t gpi,
                          uint16_t gpf);
// What the floor program holds before it saves a group: the columns'
// outlines from their sections and every beam end outlined by the
// encounters at each of its supports.
void mon_contornos(struct planta_uni_t *pl);
// Links panel pa into piece t on side lado (LADO_TRV_*): its first free
// panel slot; a piece with both sides taken leaves the floor's pieces
// without panel.
void mon_enlaza_panyo(panyo_t *pa, struct trozo_viga_t *t, uint8_t lado, struct planta_uni_t *pl);

// The seismic action as the NCSE-94 dialog leaves it when accepted with the
// site taken from the locality table (the locality's ab and K read from
// it), with numModos modes.
void mon_pon_sismo_ncse(datsismo_t *s, uint16_t numModos);
// The wind as the NTE dialog leaves it: both directions, zone 2, an exposed
// site; the widths are the floors'.
void mon_pon_viento_nte(viento_t *v);
