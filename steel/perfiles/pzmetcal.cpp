// pzmetcal.cpp - section properties of a steel member along it (pzmetcal.h).
#define MODULO_FUENTE "pzmetcal (PIEZAMET)"

#include "pzmetcal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calcomp.h"
#include "calconf.h"
#include "calperf.h"
#include "calsec.h"
#include "defperf.h"
#include "descperf.h"
#include "paramsec.h"
#include "pzmetopr.h"
#include "secmixta.h"
#include "serperf.h"
#include "veassert.h"

namespace {

// Works out the section properties of a steel member at a position along it, for single profiles
// and for built-up, haunched, composite and variable-depth ones. The exported functions that deal
// with the whole member fill a props_t through propiedades, which settles the length, lets calcula
// start from the single profile and combine it by arrangement, and turns the axes on request. The
// two single-profile functions go straight to calperf. Both routes read dimensions through
// datos_perfil, whose scratch vectors are shared by all calls, so calls must not run at the same
// time on several threads.
struct props_t {
    double ay = 0, az = 0, yg = 0, zg = 0, A = 0, Iy = 0, Iz = 0, Imax = 0, Imin = 0, It = 0, Avy = 0, Avz = 0;
};

// Lets a caller pass NULL for each value it doesn't need.
void pon(double *p, double v)
{
    if (p != NULL) *p = v;
}

// The profile's real data: an independent profile's own, a series
// profile's copied into the scratch vector of its type (made once a type,
// so that a property call allocates nothing).
array_t *s_datos[DEFPERF_NUM_TIPOS_PERFIL];

// The array returned is borrowed: it is the profile's own or a shared scratch vector. Don't
// destroy it, and don't keep it across another call, which may refill the vector of the same type.
const array_t *datos_perfil(const descr_perfil_t *perfil, const array_t *series)
{
    const uint16_t tipo = perfil->tipo_perfil;
    if (perfil->tipo_datos_perfil == DESCPERF_INDEPENDIENTE && perfil->datos_perfil != NULL) return perfil->datos_perfil;
    // Must come before the first use of s_datos[tipo], which has one slot for each known type.
    if (tipo >= DEFPERF_NUM_TIPOS_PERFIL) {
        ERROR_INTERNO();
        // Made once and handed out again on later errors, so a bad type doesn't allocate at each
        // call.
        static array_t *s_vacio = arr_Crear(0, elem_DOUBLE, 0);
        return s_vacio;
    }
    const uint16_t n = defperf_num_datos_reales_perfil(tipo);
    if (s_datos[tipo] == NULL) s_datos[tipo] = arr_Crear(n, elem_DOUBLE, 0);
    const serie_t *serie = series != NULL && perfil->indice_serie < arr_GetNumElementos(series)
                               ? (const serie_t *)arr_GetPuntero(series, perfil->indice_serie)
                               : NULL;
    // The last test makes sure the whole row is there. With n = 5 and indice_perfil = 2 the row is
    // elements 10 to 14, so at least 15 are needed.
    if (serie == NULL || serie->tipo_perfil != tipo || perfil->indice_perfil >= serperf_num_perfiles(serie) ||
        arr_GetNumElementos(serie->datos_reales) < (uint32_t)(perfil->indice_perfil + 1) * n) {
        // a reference the series do not hold: the description's own check says so
        array_t *d = descperf_datos(perfil, series);
        // Copies into the scratch vector and fills with 0.0 what the description lacks, so the
        // result has n values here too. The temporary array is then released, and the caller owns
        // nothing on this path either.
        for (uint16_t i = 0; i < n; i++) arr_SetDouble(s_datos[tipo], i, i < arr_GetNumElementos(d) ? arr_GetDouble(d, i) : 0.0);
        arr_Destruir(d);
        return s_datos[tipo];
    }
    // The series keeps its profiles one after another, n values each, so profile 2 with n = 5
    // starts at element 10.
    const uint32_t base = (uint32_t)perfil->indice_perfil * n;
    for (uint16_t i = 0; i < n; i++) arr_SetDouble(s_datos[tipo], i, arr_GetDouble(serie->datos_reales, base + i));
    return s_datos[tipo];
}

// The single profile's set, from its real data.
void props_perfil(const miembro_metalico_t *pieza, const array_t *series, props_t &p)
{
    // The array and the type must belong together, since calperf reads the values by position for
    // that type.
    const array_t *datos = datos_perfil(pieza->perfil, series);
    const uint16_t tipo = pieza->perfil->tipo_perfil;
    calperf_area_y_cdg(tipo, datos, &p.A, &p.yg, &p.zg, &p.ay, &p.az);
    calperf_inercias(tipo, datos, &p.Iy, &p.Iz, &p.Imax, &p.Imin, &p.It, &p.Avy, &p.Avz);
}

// The product of inertia of a single cold-formed angle about its centroid
// (the angle with its corner at the origin and its legs along the axes).
double producto_inercia_angular(const miembro_metalico_t *pieza, const array_t *series)
{
    auto v = [&](int k) { return pzmetopr_dato_real(pieza, series, k); };
    // Remains 0 for a type that isn't one of the four angles, after the internal error.
    double iyz = 0.0;
    switch (pieza->perfil->tipo_perfil) {
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
        // iyz is the third output for the equal-leg angles and the fourth for the unequal ones.
        // The NULLs before it have to be counted when a call changes.
        calconf_LSC(v(DATPERF_LADO_ANGULAR), v(DATPERF_ESPESOR), v(DATPERF_RADIO), NULL, NULL, &iyz, NULL, NULL, NULL,
                    NULL, NULL, NULL, NULL);
        break;
    case DEFPERF_ANGULAR_CONFORMADO:
        calconf_LC(v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL), v(DATPERF_ESPESOR), v(DATPERF_RADIO), NULL,
                   NULL, NULL, &iyz, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
        break;
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
        calconf_LSRC(v(DATPERF_LADO_ANGULAR), v(DATPERF_RIGIDIZADOR), v(DATPERF_ESPESOR), v(DATPERF_RADIO), NULL, NULL,
                     &iyz, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
        break;
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO:
        calconf_LRC(v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL), v(DATPERF_RIGIDIZADOR_VERTICAL),
                    v(DATPERF_RIGIDIZADOR_HORIZONTAL), v(DATPERF_ESPESOR), v(DATPERF_RADIO), NULL, NULL, NULL, &iyz,
                    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
        break;
    default: ERROR_INTERNO(); break;
    }
    return iyz;
}

// Two equal profiles along y with the clear gap s: facing each other (box)
// or back to back.
void duplica(props_t &p, double s, bool en_cajon)
{
    // Must go first: it needs the single profile's A, ay and yg, which the lines below overwrite.
    // Iz is the one inertia that depends on the gap and on the facing.
    p.Iz = calcomp_inercia_perfiles_gemelos(p.A, p.Iz, p.ay, p.yg, s, en_cajon ? 1 : 0, NULL);
    // Plain doubling is enough, because the two profiles sit side by side at the same height and
    // their centroids have no offset in z.
    p.Iy *= 2;
    p.It *= 2;
    p.Avy *= 2;
    p.Avz *= 2;
    p.A *= 2;
    // Two profiles 80 wide with a gap of 10 give 170. The depth az and the offset zg stay those of
    // the single profile.
    p.ay = 2 * p.ay + s;
    // The pair is symmetric across the gap, so its centroid lies on the centre line in y.
    p.yg = 0;
}

// Two angles closing a rectangle, the gap s across; t the wall thickness.
// Returns the centroid offsets of the first angle from the pair's centroid.
void duplica_angular_en_cajon(props_t &p, double s, double t, double *dy, double *dz)
{
    *dz = t / 2 - p.zg;
    *dy = s / 2 + t / 2 - p.yg;
    // Parallel-axis transfer for both angles, done while A, Iy and Iz are still the single
    // angle's. With ay = 100, t = 5, s = 0 and yg = -20, dy is 0 + 2.5 + 20 = 22.5.
    p.Iy = 2 * (p.Iy + p.A * *dz * *dz);
    p.Iz = 2 * (p.Iz + p.A * *dy * *dy);
    // Each angle's leg closes the open side of the other, so the width grows by one thickness and
    // the gap, not by a second ay: 100 + 5 + 0 = 105.
    p.ay = p.ay + t + s;
    p.az = p.az + t;
    p.yg = p.zg = 0;
    p.A *= 2;
    p.It *= 2;
    p.Avy *= 2;
    p.Avz *= 2;
}

// Two angles meeting at their corners, the second turned by a half turn,
// the gap s across.
void duplica_angular_en_cruz(props_t &p, double s, double *dy, double *dz)
{
    *dz = p.az / 2 + p.zg;
    *dy = s / 2 + p.ay / 2 + p.yg;
    // The offsets run from the pair's centre to the first angle's centroid. With ay = 100, s = 10
    // and yg = -20, dy is 5 + 50 - 20 = 35. A must still be the single angle's here.
    p.Iy = 2 * (p.Iy + p.A * *dz * *dz);
    p.Iz = 2 * (p.Iz + p.A * *dy * *dy);
    p.ay = 2 * p.ay + s;
    // The gap opens in y alone, so the depth is exactly two angles, while the width above also
    // takes s.
    p.az = 2 * p.az;
    p.yg = p.zg = 0;
    p.A *= 2;
    p.It *= 2;
    p.Avy *= 2;
    p.Avz *= 2;
}

// Both arrangements of angles are symmetric about their centre: the pair's
// product of inertia is twice the angle's own plus its transfer.
void principales_par_angulares(props_t &p, double iyz_simple, double A_simple, double dy, double dz)
{
    // The centroids lie at (dy, dz) and (-dy, -dz), so both transfers have the same sign and add
    // up. A = 10, dy = 2 and dz = 3 contribute 2 x 60 = 120. A_simple has to be the area before
    // doubling.
    const double iyz = 2 * (iyz_simple + A_simple * dy * dz);
    // With a product of inertia the principal axes are inclined, so the larger and smaller of Iy
    // and Iz would not be the principal values.
    calsec_inercias_principales(p.Iy, p.Iz, iyz, &p.Imax, &p.Imin);
}

double torsion_tubo_rectangular(double az, double ay, double e, double r)
{
    // J is the only output asked for. The depth goes first and the width second, the reverse of
    // the usual ay, az order in this code.
    double J = 0.0;
    calconf_CC(az, ay, e, r, NULL, NULL, NULL, &J, NULL, NULL, NULL);
    return J;
}

bool continua(const miembro_metalico_t *pieza)
{
    // A missing weld record asserts and then counts as not continuous, which keeps the torsion
    // constant of the open profiles.
    ASERTO_PUNTERO(pieza->sold_longit);
    return pieza->sold_longit != NULL && pieza->sold_longit->continua;
}

// The properties in the member's own axes (not turned).
void calcula(const miembro_metalico_t *pieza, const array_t *series, double L, double x, props_t &p)
{
    const uint16_t tp = pieza->perfil->tipo_perfil, tm = pieza->tipo_pieza;
    if (tp != DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE) props_perfil(pieza, series, p);   // its depth is the member's
    auto v = [&](int k) { return pzmetopr_dato_real(pieza, series, k); };
    // Evaluated when an arrangement asks for it, since the gap can vary along the member. Without
    // a separation record the gap is 0.
    auto sep = [&] { return pieza->separacion != NULL ? separvar_separacion_en_posicion(pieza, L, x) : 0.0; };
    // True means that Imax and Imin are taken from the final Iy and Iz at the end. Plain profiles
    // set it to false to keep calperf's values, which matter when the principal axes are inclined,
    // as in an angle.
    bool compuesto = true;
    switch (tp) {
    case DEFPERF_DOBLETE_LAMINADA:
    case DEFPERF_DOBLETE_ARMADA:
        if (tm == PIEZAMET_SIMPLE) {
            compuesto = false;
        } else if (tm == PIEZAMET_SIMPLE_CON_LOSA_HORMIGON) {
            ASERTO_PUNTERO(pieza->losa);
            // Without a slab the values remain those of the bare steel profile.
            if (pieza->losa == NULL) break;
            const losahorm_t *l = pieza->losa;
            const double n = methorm_coeficiente_equivalencia_pieza(pieza);
            // The steel A and Iy go in by value and the composite ones come back into the same
            // fields. Iz, It, Avy and Avz aren't outputs, so they stay those of the steel profile.
            secmixta_propiedades(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), p.A, p.Iy, n, l->ancho, l->espesor,
                                 l->distancia_al_perfil, l->fraccion_accion_compuesta, &p.A, &p.Iy, &p.zg, &p.ay,
                                 &p.az);
        } else if (tp != DEFPERF_DOBLETE_LAMINADA) {
            ERROR_INTERNO();
        } else if (tm == PIEZAMET_SIMPLE_CON_CARTELAS) {
            double ct = 0, cb = 0;
            cartela_cantos_en_punto(pieza, series, L, x, &ct, &cb, NULL);
            // Outside the haunches both depths are practically zero and the section is the plain
            // profile, with its own principal inertias.
            if (ct <= .0001 && cb <= .0001) {
                compuesto = false;
                break;
            }
            const double h = v(DATPERF_CANTO), tw = v(DATPERF_ESPESOR_ALMA), b = v(DATPERF_ANCHO_ALA),
                         tf = v(DATPERF_ESPESOR_ALA);
            // Kept apart because the inertia and area formulas want the area without haunches,
            // whatever the order in which p is updated.
            const double A1 = p.A;
            p.zg = calcomp_coord_cdg_cartelas(h, tw, b, tf, cb, ct, A1);
            // A profile 300 deep with ct = 0 and cb = 150 becomes 450 deep at this point.
            p.az += ct + cb;
            p.Iy = calcomp_inercia_y_cartelas(h, tw, b, tf, cb, ct, A1, p.Iy);
            p.Iz = calcomp_inercia_z_cartelas(h, tw, b, tf, cb, ct, p.Iz);
            p.It = calcomp_inercia_torsion_cartelas(tw, b, tf, cb, ct, p.It);
            p.A = calcomp_area_cartelas(h, tw, b, tf, cb, ct, A1);
            // Each haunch that is present brings one more flange to the shear area in y. With b =
            // 150 and tf = 10 that is 1250 for one haunch and 2500 for two.
            for (double c : {ct, cb})
                if (std::fabs(c) > .0001) p.Avy += 5.0 / 6.0 * b * tf;
            // The web height is the full depth less two flanges: tw = 7, h = 300, cb = 150 and tf
            // = 10 give 0.9 x 7 x 430 = 2709.
            p.Avz = 0.9 * tw * (h + ct + cb - 2 * tf);
        } else if (tm == PIEZAMET_DOBLE_EN_CAJON_SOLDADO) {
            duplica(p, 0.0, true);
        } else if (tm == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS || tm == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA) {
            duplica(p, sep(), true);
        } else if (tm == PIEZAMET_MEDIO_PERFIL_EN_T) {
            const double h = v(DATPERF_CANTO), tw = v(DATPERF_ESPESOR_ALMA), b = v(DATPERF_ANCHO_ALA),
                         tf = v(DATPERF_ESPESOR_ALA);
            // The T formulas take the depth of the T itself, hence h / 2. The flange keeps its
            // full width and thickness.
            p.zg = paramsec_coord_z_cdg_te(h / 2, tw, b, tf);
            p.az = h / 2;
            // A and Iz are halves of the profile's stored values, as the cut at mid-depth leaves
            // two equal pieces about z. Iy can't be halved, because the T has its own centroid, so
            // it comes from the formula.
            p.A = v(DATPERF_AREA) / 2;
            p.Iy = paramsec_inercia_y_te(h / 2, tw, b, tf);
            p.Iz = v(DATPERF_INERCIA_Z) / 2;
            p.It = paramsec_inercia_torsion_te(h / 2, tw, b, tf);
            p.Avy = 0.75 * b * tf;
            // For h = 300, tf = 10 and tw = 7 this is 0.9 x 7 x 140 = 882. One flange is taken
            // off, since the T has just one.
            p.Avz = 0.9 * tw * (h / 2 - tf);
        } else {
            ERROR_INTERNO();
        }
        break;
    case DEFPERF_CANAL_LAMINADA: {
        const double e = v(DATPERF_ESPESOR_ALMA), e1 = v(DATPERF_ESPESOR_ALA);
        switch (tm) {
        case PIEZAMET_SIMPLE: compuesto = false; break;
        case PIEZAMET_DOBLE_EN_CAJON_SOLDADO:
            duplica(p, 0.0, true);
            // A continuous weld closes the box, and the closed-section constant replaces twice
            // that of the open channel. It must follow duplica, as p.ay is by then the width of
            // the whole box.
            if (continua(pieza)) p.It = paramsec_inercia_torsion_cajon(p.az, e, p.ay, e1);
            break;
        case PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA: {
            ASERTO_PUNTERO(pieza->platabanda);
            const double t = pieza->platabanda != NULL ? pieza->platabanda->espesor : 0.0;
            // Reads the single channel's A, Iy, Iz, It and yg and writes the pair's values over
            // the same variables, so duplica must not be called first.
            calcomp_cajon_platabandas(v(DATPERF_CANTO), e, v(DATPERF_ANCHO_ALA), e1, p.A, p.Iy, p.Iz, p.It, p.yg, t,
                                      sep(), continua(pieza) ? 1 : 0, &p.A, &p.Iy, &p.Iz, &p.It, &p.Avz, &p.ay);
            // Cleared after the call above, which still needs the single channel's yg.
            p.yg = p.zg = 0;
            // Avy isn't among that routine's outputs, so the two channels are added here.
            p.Avy *= 2;
            break;
        }
        case PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS:
        case PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA: duplica(p, sep(), true); break;
        case PIEZAMET_DOBLE_EN_I_SOLDADO:
            duplica(p, 0.0, false);
            // Back to back, the two webs work as one of double thickness, 2 x 8 = 16 for e = 8.
            // The flange width is the pair's, already set by duplica.
            if (continua(pieza)) p.It = paramsec_inercia_torsion_doble_te(p.az, 2 * e, p.ay, e1);
            break;
        case PIEZAMET_DOBLE_EN_I_CON_PRESILLAS:
        case PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA: duplica(p, sep(), false); break;
        default: ERROR_INTERNO(); break;
        }
        break;
    }
    case DEFPERF_CANAL_SIMPLE_CONFORMADO:
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO:
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO:
        switch (tm) {
        case PIEZAMET_SIMPLE: compuesto = false; break;
        case PIEZAMET_DOBLE_EN_CAJON_SOLDADO:
            duplica(p, 0.0, true);
            // The bend radius goes in as well, since the welded pair is treated as a cold-formed
            // rectangular tube.
            if (continua(pieza)) p.It = torsion_tubo_rectangular(p.az, p.ay, v(DATPERF_ESPESOR), v(DATPERF_RADIO));
            break;
        case PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA: {
            // Of these three channels, just this type has a plated box here. The others report the
            // error and keep the single profile's values.
            if (tp != DEFPERF_CANAL_TECNOSTEEL_CONFORMADO) {
                ERROR_INTERNO();
                break;
            }
            ASERTO_PUNTERO(pieza->platabanda);
            const double t = pieza->platabanda != NULL ? pieza->platabanda->espesor : 0.0;
            // Here Avy and both overall dimensions are outputs too, so nothing is doubled
            // afterwards, unlike in the rolled channel's case.
            calcomp_cajon_conformado_platabandas(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_RIGIDIZADOR),
                                                 v(DATPERF_ESPESOR), v(DATPERF_RADIO), v(DATPERF_COTA_AI),
                                                 v(DATPERF_COTA_BI), v(DATPERF_COTA_HP), sep(), t,
                                                 continua(pieza) ? 1 : 0, &p.A, &p.Iy, &p.Iz, &p.It, &p.ay, &p.az,
                                                 &p.Avy, &p.Avz);
            p.yg = p.zg = 0;
            break;
        }
        case PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS:
        case PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA: duplica(p, sep(), true); break;
        case PIEZAMET_DOBLE_EN_I_SOLDADO:
            if (tp == DEFPERF_CANAL_TECNOSTEEL_CONFORMADO) ERROR_INTERNO();
            duplica(p, 0.0, false);
            break;
        case PIEZAMET_DOBLE_EN_I_CON_PRESILLAS:
        case PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA:
            if (tp == DEFPERF_CANAL_TECNOSTEEL_CONFORMADO) ERROR_INTERNO();
            duplica(p, sep(), false);
            break;
        default: ERROR_INTERNO(); break;
        }
        break;
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO:
    case DEFPERF_ANGULAR_LAMINADO:
        switch (tm) {
        case PIEZAMET_SIMPLE: compuesto = false; break;
        case PIEZAMET_DOBLE_EN_T_SOLDADO:
            // For rolled angles the T passes true, while for the cold-formed angles below the T
            // passes false and the U true. Copying the flag from one family to the other would
            // change Iz.
            duplica(p, 0.0, true);
            // The two touching legs form a web of 2 x thickness under a flange of one thickness,
            // p.ay wide. Without a continuous weld It stays at twice the single angle's.
            if (continua(pieza)) p.It = paramsec_inercia_torsion_te(p.az, 2 * v(DATPERF_ESPESOR), p.ay, v(DATPERF_ESPESOR));
            break;
        case PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA: duplica(p, sep(), true); break;
        default: ERROR_INTERNO(); break;
        }
        break;
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
    case DEFPERF_ANGULAR_CONFORMADO:
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO: {
        const bool sin_rigidizar = tp == DEFPERF_ANGULAR_SIMETRICO_CONFORMADO || tp == DEFPERF_ANGULAR_CONFORMADO;
        double dy = 0, dz = 0;
        // Saved before any doubling, for the transfer term of the product of inertia.
        const double A1 = p.A;
        switch (tm) {
        case PIEZAMET_SIMPLE: compuesto = false; break;
        case PIEZAMET_DOBLE_EN_CAJON_SOLDADO:
        case PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA: {
            if (!sin_rigidizar) {
                ERROR_INTERNO();
                break;
            }
            const double iyz = producto_inercia_angular(pieza, series);
            const double s = tm == PIEZAMET_DOBLE_EN_CAJON_SOLDADO ? 0.0 : sep();
            // Leaves in dy and dz the offsets that the principal inertias below need, so it has to
            // run before them.
            duplica_angular_en_cajon(p, s, v(DATPERF_ESPESOR), &dy, &dz);
            // A closed tube needs both welds to be continuous along the member. With a gap, or
            // with a broken weld, the doubled It is kept.
            if (tm == PIEZAMET_DOBLE_EN_CAJON_SOLDADO && continua(pieza))
                p.It = torsion_tubo_rectangular(p.az, p.ay, v(DATPERF_ESPESOR), v(DATPERF_RADIO));
            principales_par_angulares(p, iyz, A1, dy, dz);
            // Returns instead of breaking: the closing step would replace these principal inertias
            // with the larger and smaller of Iy and Iz.
            return;
        }
        case PIEZAMET_DOBLE_EN_T_SOLDADO: duplica(p, 0.0, false); break;
        case PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA: duplica(p, sep(), false); break;
        case PIEZAMET_DOBLE_EN_U_CON_UNION_GENERICA: duplica(p, sep(), true); break;
        case PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA: {
            const double iyz = producto_inercia_angular(pieza, series);
            // Passes the product of inertia on unchanged for both angles, because a half turn
            // changes the sign of y and z together and keeps their product.
            duplica_angular_en_cruz(p, sep(), &dy, &dz);
            principales_par_angulares(p, iyz, A1, dy, dz);
            return;
        }
        default: ERROR_INTERNO(); break;
        }
        break;
    }
    case DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE: {
        ASERTO_TEXTO(tm == PIEZAMET_SIMPLE, "pieza->tipo_pieza == PIEZAMET_SIMPLE");
        const double b = v(DATPERF_ANCHO_ALA), tw = v(DATPERF_ESPESOR_ALMA), tf = v(DATPERF_ESPESOR_ALA);
        // The stored depth is the clear one between flanges, so both thicknesses are added to get
        // the overall depth: 500 with tf = 10 gives 520.
        const double hw = cantovar_canto_en_posicion(pieza, L, x);
        p.ay = b;
        p.az = hw + 2 * tf;
        p.yg = p.zg = 0;
        p.A = paramsec_area_doble_te(p.az, tw, b, tf);
        p.Iy = paramsec_inercia_y_doble_te(p.az, tw, b, tf);
        p.Iz = paramsec_inercia_z_doble_te(p.az, tw, b, tf);
        p.It = paramsec_inercia_torsion_doble_te(p.az, tw, b, tf);
        // Both flanges count: 1.5 x 200 x 10 = 3000 for b = 200 and tf = 10.
        p.Avy = 1.5 * b * tf;
        // Taking the flanges off again gives back hw, so tw = 6 and hw = 500 make 0.9 x 6 x 500 =
        // 2700.
        p.Avz = 0.9 * tw * (p.az - 2 * tf);
        break;
    }
    case DEFPERF_RECTANGULO_MACIZO_GENERICO:
    case DEFPERF_PERFIL_GENERICO: ERROR_INTERNO(); break;
    default:
        // The remaining types exist just as single profiles, so what props_perfil read is already
        // the answer.
        ASERTO_TEXTO(tm == PIEZAMET_SIMPLE, "pieza->tipo_pieza == PIEZAMET_SIMPLE");
        compuesto = false;
        break;
    }
    if (compuesto) {
        // Valid for these arrangements because y and z are taken as principal axes. The angle
        // pairs for which that doesn't hold have already returned.
        p.Imax = std::max(p.Iy, p.Iz);
        p.Imin = std::min(p.Iy, p.Iz);
    }
}

// Turns the section a quarter turn. A, It, Imax and Imin don't depend on the turn and are left
// alone.
void gira(props_t &p)
{
    std::swap(p.Iy, p.Iz);
    std::swap(p.ay, p.az);
    const double yg = p.yg;
    // The offset turns like a vector, (yg, zg) to (-zg, yg), so one sign changes: (10, -20)
    // becomes (20, 10). A plain swap would mirror the section instead.
    p.yg = -p.zg;
    p.zg = yg;
    std::swap(p.Avy, p.Avz);
}

// Common entry for the functions that describe the whole member. On a NULL member or profile it
// returns with p as it came, so callers pass a fresh props_t and get zeros.
void propiedades(const miembro_metalico_t *pieza, const array_t *series, BOOL traspuesta, const double *longitud,
                 double posicion, props_t &p)
{
    ASERTO(pzmetstr_verifica_pieza(pieza));
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL || pieza->perfil == NULL) return;
    const double L = pzmetcal_longitud(longitud, posicion);
    // Without a length the position is forced to 0. The turn comes after this, because calcula
    // works in the member's own axes.
    calcula(pieza, series, L, longitud != NULL ? posicion : 0.0, p);
    if (traspuesta) gira(p);
}

}  // namespace

/* ---------------------------------------------------------------- the whole set */

void pzmetcal_propiedades(const miembro_metalico_t *pieza, const array_t *series_perfiles, BOOL traspuesta,
                          const double *longitud_pieza, double posicion, double *ay, double *az, double *yg,
                          double *zg, double *A, double *Iy, double *Iz, double *Imax, double *Imin, double *It,
                          double *Avy, double *Avz)
{
    props_t p;
    propiedades(pieza, series_perfiles, traspuesta, longitud_pieza, posicion, p);
    pon(ay, p.ay);
    pon(az, p.az);
    pon(yg, p.yg);
    pon(zg, p.zg);
    pon(A, p.A);
    pon(Iy, p.Iy);
    pon(Iz, p.Iz);
    pon(Imax, p.Imax);
    pon(Imin, p.Imin);
    pon(It, p.It);
    pon(Avy, p.Avy);
    pon(Avz, p.Avz);
}

/* ---------------------------------------------------------------- partial forms */

void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                      BOOL traspuesta, const double *longitud_pieza, double posicion, double *yg,
                                      double *zg, double *ay, double *az)
{
    // The orders differ: this form takes the centroid offsets before the dimensions, the full set
    // the dimensions first. All are double pointers, so a mix-up would compile.
    pzmetcal_propiedades(pieza, series_perfiles, traspuesta, longitud_pieza, posicion, ay, az, yg, zg, NULL, NULL,
                         NULL, NULL, NULL, NULL, NULL, NULL);
}

void pzmetcal_propiedades_mecanicas_en_posicion(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                                BOOL traspuesta, const double *longitud_pieza, double posicion,
                                                double *A, double *Iy, double *Iz, double *It, double *Avy,
                                                double *Avz)
{
    // Drops the dimensions, the centroid offsets and both principal inertias.
    pzmetcal_propiedades(pieza, series_perfiles, traspuesta, longitud_pieza, posicion, NULL, NULL, NULL, NULL, A, Iy,
                         Iz, NULL, NULL, It, Avy, Avz);
}

void pzmetcal_distancias_bordes(const miembro_metalico_t *pieza, const array_t *series_perfiles, BOOL traspuesta,
                                const double *longitud_pieza, double posicion, double *d1, double *d2, double *d3,
                                double *d4)
{
    props_t p;
    propiedades(pieza, series_perfiles, traspuesta, longitud_pieza, posicion, p);
    // Distances from the centroid to the four edges. With ay = 100 and yg = -20 they are d1 = 30
    // and d2 = 70, and each pair adds up to the full dimension.
    pon(d1, p.ay / 2 + p.yg);
    pon(d2, p.ay / 2 - p.yg);
    pon(d3, p.az / 2 + p.zg);
    pon(d4, p.az / 2 - p.zg);
}

void pzmetcal_centro_geometrico(const miembro_metalico_t *pieza, const array_t *series_perfiles, BOOL traspuesta,
                                const double *longitud_pieza, double posicion, double y, double z,
                                double *coord_y_cgeom, double *coord_z_cgeom)
{
    ASERTO_PUNTERO(coord_y_cgeom);
    ASERTO_PUNTERO(coord_z_cgeom);
    props_t p;
    propiedades(pieza, series_perfiles, traspuesta, longitud_pieza, posicion, p);
    // y and z are the centroid's coordinates. Taking off its offset gives the centre of the
    // enclosing rectangle: y = 0 with yg = -20 puts the centre at 20. The offsets are already
    // turned when traspuesta is set.
    pon(coord_y_cgeom, y - p.yg);
    pon(coord_z_cgeom, z - p.zg);
}

void pzmetcal_areas(const miembro_metalico_t *pieza, const array_t *series_perfiles, const double *longitud_pieza,
                    double posicion, double *area_acero, double *area_hormigon)
{
    // A composite member can't use the general path, since its A comes from the composite section
    // and would mix concrete into the steel area. The bare profile is measured instead, and length
    // and position play no part.
    if (pieza != NULL && pieza->tipo_pieza == PIEZAMET_SIMPLE_CON_LOSA_HORMIGON) {
        ASERTO_PUNTERO(pieza->losa);
        double A = 0.0;
        pzmetcal_propiedades_perfil_geometria(pieza, series_perfiles, &A, NULL, NULL, NULL, NULL);
        pon(area_acero, A);
        pon(area_hormigon, pieza->losa != NULL ? pieza->losa->ancho * pieza->losa->espesor : 0.0);
        return;
    }
    props_t p;
    // Passes FALSO because turning the section doesn't change its area.
    propiedades(pieza, series_perfiles, FALSO, longitud_pieza, posicion, p);
    pon(area_acero, p.A);
    pon(area_hormigon, 0.0);
}

double pzmetcal_peso(const miembro_metalico_t *pieza, const array_t *series_perfiles, const double *longitud_pieza,
                     double posicion, BOOL sin_hormigon)
{
    double acero = 0.0, hormigon = 0.0;
    pzmetcal_areas(pieza, series_perfiles, longitud_pieza, posicion, &acero, &hormigon);
    // Area times density, so the result is per unit of length at this position, not the weight of
    // the whole member.
    double peso = acero * PZMETCAL_DENSIDAD_ACERO;
    // sin_hormigon leaves out the slab, and an area of 1e-8 or less counts as no concrete.
    if (hormigon > 1e-8 && !sin_hormigon) peso += hormigon * PZMETCAL_DENSIDAD_HORMIGON;
    return peso;
}

/* ---------------------------------------------------------------- the single profile */

void pzmetcal_propiedades_perfil_geometria(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                           double *A, double *yg, double *zg, double *ay, double *az)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL || pieza->perfil == NULL) return;
    // One profile's values, whatever the arrangement of the member. On the NULL return above the
    // outputs are left untouched, so callers set them beforehand.
    calperf_area_y_cdg(pieza->perfil->tipo_perfil, datos_perfil(pieza->perfil, series_perfiles), A, yg, zg, ay, az);
}

void pzmetcal_propiedades_perfil_inercias(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                          double *Iy, double *Iz, double *Imax, double *Imin, double *It,
                                          double *Avy, double *Avz)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL || pieza->perfil == NULL) return;
    // Passes the output pointers straight on, so unlike the whole-member functions nothing here is
    // doubled, turned or copied through a props_t.
    calperf_inercias(pieza->perfil->tipo_perfil, datos_perfil(pieza->perfil, series_perfiles), Iy, Iz, Imax, Imin, It,
                     Avy, Avz);
}

double pzmetcal_longitud(const double *longitud_pieza, double posicion)
{
    if (longitud_pieza != NULL) {
        // The tolerance lets a position computed as the member's end pass in spite of rounding.
        ASERTO_TEXTO(posicion < *longitud_pieza + .00001, "posicion < (*longitud) + .00001");
        return *longitud_pieza;
    }
    ASERTO_TEXTO(std::fabs(posicion) < .00001, "fabs(posicion) < .00001");
    // With no length given, 10.0 stands for it and the position has to be 0, as the assertion
    // above demands.
    return 10.0;
}
