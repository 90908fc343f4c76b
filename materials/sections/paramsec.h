// paramsec.h - closed-form properties of steel profile sections (SECCION).
//
// Area, centroid, second moments, product of inertia, torsion and warping
// constants, shear centre, plastic moduli and shear areas of nine shapes
// made of rectangles (or circles), from the nominal plate dimensions.
// Fillets and curved corners are not modelled.
//
// Shapes and their dimensions, always in this argument order:
//   rectangle    canto c (along z), ancho a (along y)
//   circle       diametro d
//   tube         diametro_exterior D, espesor t
//   I, channel, T
//                canto_exterior_alma h, espesor_alma tw, canto_ala b, espesor_ala tf
//   angle        canto_exterior_ala_vertical H, espesor_ala_vertical tv,
//                canto_exterior_ala_horizontal B, espesor_ala_horizontal th
//   box          canto_exterior_vertical H, espesor_vertical tv,
//                canto_exterior_horizontal B, espesor_horizontal th
//   unequal I    h, tw, canto_ala_sup bs, espesor_ala_sup ts, canto_ala_inf bi,
//                espesor_ala_inf ti
//
// Axes: x along the member, y horizontal (along flanges), z vertical (along
// webs).  inercia_y is the second moment about the horizontal centroidal
// axis.  Centroid coordinates are relative to the centre of the bounding
// rectangle: the channel's web and the angle's vertical leg lie towards -y
// and +y respectively, the angle's horizontal leg and the T's flange towards
// -z, and the unequal I's z runs from the lower to the upper flange.
//
// Rules:
//   - lengths in any consistent unit; results in its powers;
//   - every routine checks its arguments (assertion reports naming
//     "paramsec (SECCION)") and then still returns its formula's value;
//   - plastic moduli of the unsymmetric cases (channel about z, angle, T
//     about y) are taken about the equal-area axis, where the plastic
//     neutral axis lies; the case split follows that axis from plate to
//     plate;
//   - the solid rectangle's torsion coefficient follows the interpolation
//     table up to a side ratio of 10 and beyond it
//     beta = 1/3 - (1/3 - 0.313)*10/r, continuous at 10 and tending to 1/3
//     as thin-rectangle theory gives (1/3 - 0.21/r); the element files'
//     paramsec_torsion_rectangulo keeps 0.333 beyond 10 instead;
//   - the angle's product of inertia is the exact product of its two
//     rectangles;
//   - the elastic moduli (_modulo_resistente_) and the plastic ones
//     (_modulo_plastico_) are distinct: the steel data Zyy and Zzz are the
//     elastic ones;
//   - the circular tube's shear area is 2A/pi, as the steel codes give it
//     for circular hollow sections; the suite gave 0.9 A, 41 % high, which
//     let a tube's shear check pass up to 1.41 times its load.
//   The module keeps no state and allocates nothing.
#pragma once

// --- area ---
double paramsec_area_rectangulo(double canto, double ancho);
double paramsec_area_circulo(double diametro);
double paramsec_area_tubo(double diametro_exterior, double espesor);
double paramsec_area_doble_te(double h, double tw, double b, double tf);
double paramsec_area_u(double h, double tw, double b, double tf);
double paramsec_area_angulo(double H, double tv, double B, double th);
double paramsec_area_te(double h, double tw, double b, double tf);
double paramsec_area_cajon(double H, double tv, double B, double th);
double paramsec_area_doble_te_asimetrica(double h, double tw, double bs, double ts, double bi,
                                         double ti);

// --- centroid (relative to the centre of the bounding rectangle) ---
double paramsec_coord_y_cdg_u(double h, double tw, double b, double tf);
double paramsec_coord_z_cdg_angulo(double H, double tv, double B, double th);
double paramsec_coord_y_cdg_angulo(double H, double tv, double B, double th);
double paramsec_coord_z_cdg_te(double h, double tw, double b, double tf);
double paramsec_coord_z_cdg_doble_te_asimetrica(double h, double tw, double bs, double ts,
                                                double bi, double ti);

// --- second moments ---
double paramsec_inercia_y_rectangulo(double canto, double ancho);
double paramsec_inercia_z_rectangulo(double canto, double ancho);
double paramsec_inercia_circulo(double diametro);
double paramsec_inercia_tubo(double diametro_exterior, double espesor);
double paramsec_inercia_y_doble_te(double h, double tw, double b, double tf);
double paramsec_inercia_z_doble_te(double h, double tw, double b, double tf);
double paramsec_inercia_y_u(double h, double tw, double b, double tf);
double paramsec_inercia_z_u(double h, double tw, double b, double tf);
double paramsec_inercia_y_angulo(double H, double tv, double B, double th);
double paramsec_inercia_z_angulo(double H, double tv, double B, double th);
double paramsec_producto_inercia_angulo(double H, double tv, double B, double th);
double paramsec_inercia_principal_max_angulo(double H, double tv, double B, double th);
double paramsec_inercia_principal_min_angulo(double H, double tv, double B, double th);
double paramsec_inercia_y_te(double h, double tw, double b, double tf);
double paramsec_inercia_z_te(double h, double tw, double b, double tf);
double paramsec_inercia_y_cajon(double H, double tv, double B, double th);
double paramsec_inercia_z_cajon(double H, double tv, double B, double th);
double paramsec_inercia_y_doble_te_asimetrica(double h, double tw, double bs, double ts,
                                              double bi, double ti);
double paramsec_inercia_z_doble_te_asimetrica(double h, double tw, double bs, double ts,
                                              double bi, double ti);

// --- torsion constant ---
double paramsec_coef_torsion_rectangulo(double relacion);   // beta of L/S >= 1
double paramsec_inercia_torsion_rectangulo(double canto, double ancho);
// The element files' rectangle: the same table up to a side ratio of 10 and
// the constant 0.333 beyond it (their stored stiffnesses were made so).
double paramsec_torsion_rectangulo(double canto, double ancho);
double paramsec_inercia_torsion_circulo(double diametro);
double paramsec_inercia_torsion_tubo(double diametro_exterior, double espesor);
double paramsec_inercia_torsion_doble_te(double h, double tw, double b, double tf);
double paramsec_inercia_torsion_u(double h, double tw, double b, double tf);
double paramsec_inercia_torsion_angulo(double H, double tv, double B, double th);
double paramsec_inercia_torsion_te(double h, double tw, double b, double tf);
double paramsec_inercia_torsion_cajon(double H, double tv, double B, double th);
double paramsec_inercia_torsion_doble_te_asimetrica(double h, double tw, double bs, double ts,
                                                    double bi, double ti);

// --- shear centre and warping constant ---
double paramsec_coord_y_centro_cortante_u(double h, double tw, double b, double tf);
double paramsec_modulo_alabeo_rectangulo(double canto, double ancho);
double paramsec_modulo_alabeo_doble_te(double h, double tw, double b, double tf);
double paramsec_modulo_alabeo_u(double h, double tw, double b, double tf);
double paramsec_modulo_alabeo_angulo(double H, double tv, double B, double th);
double paramsec_modulo_alabeo_te(double h, double tw, double b, double tf);

// --- elastic section moduli (second moment over the far fibre's distance) ---
double paramsec_modulo_resistente_y_doble_te(double h, double tw, double b, double tf);
double paramsec_modulo_resistente_z_doble_te(double h, double tw, double b, double tf);
double paramsec_modulo_resistente_y_canal(double h, double tw, double b, double tf);
double paramsec_modulo_resistente_z_canal(double h, double tw, double b, double tf);   // to the toes
double paramsec_modulo_resistente_y_te(double h, double tw, double b, double tf);      // to the stem's tip
double paramsec_modulo_resistente_z_te(double h, double tw, double b, double tf);
double paramsec_modulo_resistente_y_angular(double H, double tv, double B, double th);
double paramsec_modulo_resistente_z_angular(double H, double tv, double B, double th);

// --- plastic moduli ---
double paramsec_modulo_plastico_y_doble_te(double h, double tw, double b, double tf);
double paramsec_modulo_plastico_z_doble_te(double h, double tw, double b, double tf);
double paramsec_modulo_plastico_y_u(double h, double tw, double b, double tf);
double paramsec_modulo_plastico_z_u(double h, double tw, double b, double tf);
double paramsec_modulo_plastico_y_angulo(double H, double tv, double B, double th);
double paramsec_modulo_plastico_z_angulo(double H, double tv, double B, double th);
double paramsec_modulo_plastico_y_te(double h, double tw, double b, double tf);
double paramsec_modulo_plastico_z_te(double h, double tw, double b, double tf);
double paramsec_modulo_plastico_circulo(double diametro);

// --- shear areas (along y: parallel to flanges; along z: to webs) ---
double paramsec_area_corte_rectangulo(double canto, double ancho);
double paramsec_area_corte_circulo(double diametro);
double paramsec_area_corte_tubo(double diametro_exterior, double espesor);
double paramsec_area_corte_alas_doble_te(double b, double tf);
double paramsec_area_corte_alma_doble_te(double h, double tw, double tf);
double paramsec_area_corte_ala_te(double b, double tf);
double paramsec_area_corte_alma_te(double h, double tw, double tf);
double paramsec_area_corte_angulo(double B, double th, double tv);
double paramsec_area_corte_angulo_vertical(double H, double tv, double th);
double paramsec_area_corte_cajon(double B, double th, double tv);
double paramsec_area_corte_cajon_vertical(double H, double tv, double th);
double paramsec_area_corte_alas_doble_te_asimetrica(double bs, double ts, double bi, double ti);
double paramsec_area_corte_alma_doble_te_asimetrica(double h, double tw, double ts, double ti);
