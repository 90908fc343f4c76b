// detalesf.h - the units-and-signs table of the column forces: one line per
// force component (its name, a colon and its unit) beside a pictogram of
// the component's sign on a sketch of the section's axes, in a frame.
//
// The table has 1 line (the axial force alone), 3 (with Mx and My), 5
// (with Qx and Qy) or 6 (with the torsion too); the axial force and its
// unit are always given, and a component is given only with those before
// it (My with Mx and the moments' unit, Qy with Qx).  Sizes follow the
// text height h: the frame is L + 5h wide (L the longest name and unit
// with the colon, in font 0 at height h) and 2h·n + h·(n − 1) high; line i
// is written at y = H − 1.5h − 2.5h·(i − 1), its sketch 0.5h above, its
// pictogram at 0.5h below.  Everything goes on layer 2 "TABLAS" in pen 1;
// the frame in the caller's pen.  A combination of components the rules
// do not allow is reported and nothing is drawn (sizes 0).
//
// The column vertical-loads dialog (dgcarvpi.h) shows the table on the
// screen, fitted to its drawing item (detalesf_tamanyo gives the box,
// detalesf_dibuja_pantalla draws it); the foundation-load plans draw it on
// their plot files through detalesf_dibuja_fichero (plcarcim.h).
#pragma once

#include "plat_base.h"

struct vplan_salida_t;

// Draws on salida with the frame's lower-left corner at (0, 0); *ancho and
// *alto (may be NULL) the frame's size.
void detalesf_dibuja(struct vplan_salida_t *salida, const char *axil, const char *Mx, const char *My,
                     const char *Qx, const char *Qy, const char *Torsor, const char *UdAxilQxQy,
                     const char *UdMxMyT, double ancho_car, double alto_texto, BYTE pluma, double *ancho,
                     double *alto);
// The same into a new plot file at ruta; FALSO when it cannot be made.
BOOL detalesf_dibuja_fichero(const char *axil, const char *Mx, const char *My, const char *Qx, const char *Qy,
                             const char *Torsor, const char *UdAxilQxQy, const char *UdMxMyT, double ancho_car,
                             double alto_texto, BYTE pluma, const char *ruta, double *ancho, double *alto);
// The same on the main window's drawing zone at scale 1.
void detalesf_dibuja_pantalla(const char *axil, const char *Mx, const char *My, const char *Qx, const char *Qy,
                              const char *Torsor, const char *UdAxilQxQy, const char *UdMxMyT, double ancho_car,
                              double alto_texto, BYTE pluma);
// The size of everything the table draws (the sketches reach below the
// frame of a one-line table).
void detalesf_tamanyo(const char *axil, const char *Mx, const char *My, const char *Qx, const char *Qy,
                      const char *Torsor, const char *UdAxilQxQy, const char *UdMxMyT, double ancho_car,
                      double alto_texto, double *ancho_recuadro, double *alto_recuadro);
// The centre of the arc through (x1, y1) and (x2, y2) at distance e from
// the middle of their chord, to its left going from the first to the second.
void detalesf_centro_arco(double x1, double y1, double x2, double y2, double e, double *centro_x,
                          double *centro_y);
