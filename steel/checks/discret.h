// discret.h - the thin-walled model of a cold-formed section: its mid-line
// cut into straight plate elements and the areas of its bends lumped into
// corner points (three per bend), with the properties the cold-formed
// checks compute on it.
//
// Units as the callers hand them in (cm, cm2, cm4, kp/cm2).  The section
// lies in the y-z plane, y horizontal, z vertical.  Nothing here keeps
// state or allocates: the arrays are the caller's.  A broken precondition
// goes to error_aserto and the operation carries on with the data unchanged
// (an element index past the array is never written).
#pragma once

#include <cstdint>

#define MAXRECTAN 20
#define MAXPUNTOS 24

// Element kinds.
#define DISCRET_RIGIDIZADO 1               // supported on both edges
#define DISCRET_RIGIDIZADO_BORDE 2         // a web on one edge, a lip on the other
#define DISCRET_SUBELEMENTO 3              // flat part of a web with an intermediate stiffener
#define DISCRET_RIGIDIZADOR_BORDE 4        // lip
#define DISCRET_RIGIDIZADOR_INTERMEDIO 5   // inclined side of an intermediate stiffener
#define DISCRET_NO_RIGIDIZADO 6            // one free edge

struct discret_elemento_t {
    double y1, z1, y2, z2;
    double longitud;             // gross length
    double longitud_efectiva;    // reduced by the code checks
    double espesor;
    double espesor_efectivo;
    double factor_torsion;       // shear stress per unit torque
    double factor_cortante_z;    // shear stress per unit shear force along z
    double factor_cortante_y;    // ... along y
    uint16_t tipo;               // DISCRET_*
    // kind 4: the element the lip stiffens; kinds 3 and 5: the web's group
    // tag (-1, -2), for kind 5 later the widest sub-element; else 0
    int16_t asoc;
    double valor_norma[3];       // the code check's own values (not set here)
};

struct discret_punto_t {
    double y, z;
    double area;   // the part of the bend's area lumped at this point
};

void discret_define_elemento(discret_elemento_t *elem, int i, double y1, double y2, double z1, double z2,
                             uint16_t tipo, int16_t asoc, double factor_torsion, double espesor);
// Elements hasta .. hasta + cuantos - 1 become the mirrors of desde ..
// about y = c (resp. z = c); the runs must not overlap.
void discret_simetrico_y(discret_elemento_t *elem, double c, int desde, int cuantos, int hasta, int desplazamiento);
void discret_simetrico_z(discret_elemento_t *elem, double c, int desde, int cuantos, int hasta, int desplazamiento);
// Points i, i + 1, i + 2 of the bend that starts at P (on the mid-line) and
// turns by angulo (radians) about the centre C.
void discret_puntos_acuerdo(discret_punto_t *puntos, double espesor, double yP, double zP, double yC, double zC,
                            int i, double angulo);
void discret_puntos_simetricos_y(discret_punto_t *puntos, double c, int desde, int cuantos, int hasta);
void discret_puntos_simetricos_z(discret_punto_t *puntos, double c, int desde, int cuantos, int hasta);

// Area and centroid of the effective section (an element's ineffective
// part is the middle piece of length longitud - longitud_efectiva).
void discret_area_cdg(const discret_elemento_t *elem, const discret_punto_t *puntos, int num_rectangulos,
                      int num_puntos, double *area, double *y_cdg, double *z_cdg);
// Second moments about axes through (y_cdg, z_cdg); Iyz below a thousandth
// of the larger moment is 0.
void discret_inercias(const discret_elemento_t *elem, const discret_punto_t *puntos, int num_rectangulos,
                      int num_puntos, double y_cdg, double z_cdg, double *Iy, double *Iz, double *Iyz);

double discret_cdg_y(const discret_elemento_t *e);
double discret_cdg_z(const discret_elemento_t *e);
double discret_area_efectiva(const discret_elemento_t *e);
// The y and z components of a distance d measured across the element.
double discret_semiespesor_y(const discret_elemento_t *e, double d);
double discret_semiespesor_z(const discret_elemento_t *e, double d);
double discret_tension_tangencial(const discret_elemento_t *e, double Vy, double Vz, double T);
bool discret_elemento_con_borde_libre(uint16_t tipo);
// The error code of an element whose gross b/t passes its kind's limit, else 0.
int discret_error_esbeltez(double b_t, uint16_t tipo);
// The length of element b measured along the normal of element a.
double discret_proyeccion_normal(const discret_elemento_t *a, const discret_elemento_t *b);
// Links the stiffener side i (kind 5) with the widest sub-element of its web.
void discret_asocia_rigidizador_intermedio(discret_elemento_t *elem, int num_rectangulos, int i);
