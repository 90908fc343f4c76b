// pmom.h - the moment and shear labels of one-way joist panels, on the
// screen (exclusive-or: a second call takes them off), in the floor plans
// and in the group's export file, and the moment units shown to the user
// (pmom.cpp).
//
// A label is written per joist or per moment group: the moment (or, with
// labels by joist type, the type's name) beside its joist, the shears at
// the joist's ends.  A group's label stands by its first joist (position
// 0), its last (position >= its joists) or between two of its joists; the
// joists it covers are shown by separators (style 0) or marks (styles 1 to
// 4: strokes, strokes and leaders, arrowheads with a stem or a leader).  A
// label is written only where it fits its joist (a horizontal joist-type
// group label: the spacing, or the group's joists between them); in the
// plans the first (or last) label is left out where it runs into a beam
// bounding the panel.  CORT_VTAS writes the moment texts alone; ROT_MOM
// draws the screen's texts as on-screen labels.
//
// Text heights: the floor drawings' moment and shear heights; the export
// file writes its texts 0.2 m high.  The group marks are 25 cm.
//
// Departures, faults mended:
//   - a converted moment beyond the stored 16-bit range is held at +-32767
//     and shown as ">>>>" (the out-of-range display), where the integer of
//     a double beyond the int range was undefined;
//   - a group whose last joist lies beyond the panel's joists (its joist
//     count unknown) gets no label, where the count was only asserted and
//     then multiplied by.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct panyo_t;
struct planta_uni_t;

#define PMOM_FUERA_DE_RANGO 32767   // stored value of a moment out of range

// The stored moment value (internal units) to the user's units with
// aUsuario (in the second unit system the integer of the converted value
// divided by 10 and rounded again), else back; the nearest integer, halves
// away from zero, within +-32767.
int pmom_convierte_momento(double valor, BOOL aUsuario);
// The moment label of a stored value for a joist with `extra` additional
// joists ("MF = %d", "MF = %dX%d" with the joists and the share of each);
// empty for 0, "MF = >>>>" for the out-of-range value.  At most tam bytes.
void pmom_texto_momento(int valor, int extra, char *texto, size_t tam);
// The shear label, the same way ("V=%d", "V=%dX%d", "V=>>>>").
void pmom_texto_cortante(int valor, int extra, char *texto, size_t tam);
// Drops every moment group of a one-way panel when one ends beyond the
// panel's last joist.
void pmom_valida_grupos(struct panyo_t *pa);
struct vplan_salida_t;

// The labels of one panel: group by group when it has moment groups, else
// joist by joist; on the screen (pantalla: divEscala 1), in a plan (its
// pens in opciones: byte 25 shears, 26 moments; 0 none) or, while the
// export file is written, into its collections.
void pmom_rotula_panyo(struct vplan_salida_t *salida, struct panyo_t *pa, BOOL pantalla, const BYTE *opciones,
                       int32_t divEscala);
// The labels of groups desde..hasta (0-based, desde >= 0 and a panel with
// groups), else of joists |desde|..hasta (1-based); provisional: a joist
// being edited (colour 6, no separators).
void pmom_rotula_viguetas(struct vplan_salida_t *salida, int desde, int hasta, struct panyo_t *pa, BOOL pantalla,
                          BOOL provisional, const BYTE *opciones, int32_t divEscala);
// The joist editing's redraw: zones primera..ultima on the screen, or
// every label of the panel with primera -1.
void pmom_rotula_zonas(struct panyo_t *pa, int16_t primera, int16_t ultima);
// The slots of the floor drawing, the plans and the export file.
void pmom_rotula_panyo_pantalla(struct vplan_salida_t *salida, struct panyo_t *pa);
void pmom_rotula_panyo_plano(struct panyo_t *pa, const BYTE *plumas);
void pmom_rotula_panyo_fichero(struct panyo_t *pa, struct planta_uni_t *pl);
void pmom_registra_en_planos(void);   // the floor drawings' slot of the panel labels
// Called with the panel and the range at every labelling (tests and views
// that follow it); NULL none.
typedef void (*pmom_observador_t)(struct panyo_t *pa, int desde, int hasta);
void pmom_pon_observador(pmom_observador_t f);
