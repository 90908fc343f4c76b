// secmixta.h - composite section of a steel beam under a concrete slab
// (SECCION).
//
// The steel profile (area As, overall depth h, centroid zs above its own
// mid-depth, second moment Is) carries a slab of acting thickness e and
// effective width b, at the clear distance d above its top.  Heights are
// measured from the underside of the profile; the section spans 0 to
// H = h + d + e, the slab h + d to H; centroid coordinates are returned
// relative to H/2.  n is the modular ratio (> 1) and f the degree of
// composite action (0.25 to 1).
//
// Rules: the partial-interaction second moment is Is + sqrt(f)(Ic - Is);
// the cracked second moment reduces the slab to the depth x of the
// transformed centroid below the slab's top, by iteration, always keeping
// the slab's top at H (each pass places the reduced slab of depth x from
// H - x to H); the plastic moment takes the concrete block at 0.85 fc.
// Failed checks are reported naming "secmixta (SECCION)" and the
// computation goes on.  No state.
#pragma once

double secmixta_coef_equivalencia(double Ec, double Es, double coef_fluencia);
double secmixta_area_homogeneizada(double area_perfil, double espesor_losa,
                                   double ancho_efectivo_losa, double coef_equivalencia);
double secmixta_coord_cdg(double area_perfil, double h, double zs, double espesor_losa,
                          double distancia_al_perfil, double ancho_efectivo_losa,
                          double coef_equivalencia);
double secmixta_inercia_parcial(double I_simple, double I_compuesta,
                                double fraccion_accion_compuesta);
double secmixta_inercia_efectiva(double area_perfil, double h, double zs, double I_simple,
                                 double espesor_losa, double distancia_al_perfil,
                                 double ancho_efectivo_losa, double coef_equivalencia,
                                 double fraccion_accion_compuesta);
// *coord_cdg gets the last centroid coordinate, *profundidad the acting
// slab depth (each may be NULL).
double secmixta_inercia_fisurada(double area_perfil, double h, double zs, double I_simple,
                                 double espesor_losa, double distancia_al_perfil,
                                 double ancho_efectivo_losa, double coef_equivalencia,
                                 double fraccion_accion_compuesta, double *coord_cdg,
                                 double *profundidad);

// --- plastic moment ---
double secmixta_compresion_hormigon(double fc);                    // 0.85 fc
double secmixta_profundidad_bloque(double C, double fc, double b);  // C / (0.85 fc b)
double secmixta_momento_plastico(double Fy, double area_perfil, double h, double bs, double tfs,
                                 double bi, double tfi, double fc, double espesor_losa,
                                 double distancia_al_perfil, double ancho_efectivo_losa,
                                 double fraccion_accion_compuesta);
double secmixta_momento_plastico_simetrico(double Fy, double area_perfil, double h, double bf,
                                           double tf, double fc, double espesor_losa,
                                           double distancia_al_perfil,
                                           double ancho_efectivo_losa,
                                           double fraccion_accion_compuesta);
// Depth below the profile's top of the resultant of the steel forces when
// the steel carries the net tension F; Us = As Fy.
double secmixta_posicion_resultante_acero(double Us, double h, double bs, double tfs, double bi,
                                          double tfi, double F, double Fy);
double secmixta_profundidad_ala_sup(double Us, double F, double bs, double Fy);
double secmixta_profundidad_alma(double Us, double F, double Fts, double tw, double Fy);
double secmixta_profundidad_ala_inf(double Us, double F, double Fts, double Fw, double bi,
                                    double Fy);

// Transformed area, effective second moment, offset of the profile's
// mid-depth from the composite mid-height, overall width and depth.
void secmixta_propiedades(double h, double ancho_perfil, double area_perfil, double I_simple,
                          double coef_equivalencia, double ancho_efectivo_losa,
                          double espesor_losa, double distancia_al_perfil,
                          double fraccion_accion_compuesta, double *area, double *inercia,
                          double *desplazamiento, double *ancho, double *canto);
