// creaperf.cpp - the builders of the profiles of every type.
#define MODULO_FUENTE "creaperf (PERFIL2)"

#include "creaperf.h"

#include <cmath>

#include "defperf.h"
#include "errperf.h"
#include "perdefec.h"
#include "veassert.h"

// Profile data is held as two parallel arrays: one of doubles and one of flags telling whether
// each double is still to be computed. A builder first allocates both through
// creaperf_inicia_datos, with every flag raised, then passes its arguments one by one to
// creaperf_pon_dato, which finds the slot for the type and lowers its flag. The builders stop
// there, so a caller who needs the remaining values must run creaperf_completa_valores_por_defecto
// afterwards on the same type and arrays. The flags are what links the two stages: completion
// overwrites only the slots that are still flagged.
void creaperf_inicia_datos(uint16_t tipo_perfil, array_t **datos, array_t **def_defecto)
{
    // The length comes from the type alone, and both arrays share it, so one index addresses a
    // value and its flag. A type with no real data would give two empty arrays and skip the loop.
    const uint16_t n = defperf_num_datos_reales_perfil(tipo_perfil);
    *datos = arr_Crear(n, elem_DOUBLE, 0);
    *def_defecto = arr_Crear(n, elem_BOOL, 0);
    // Every slot begins as "not entered", so a datum no builder touches is picked up later by the
    // completion step. The flag is also the precondition that creaperf_pon_dato asserts before
    // writing.
    for (uint16_t i = 0; i < n; i++) arr_SetBOOL(*def_defecto, i, CIERTO);
}

// The slot is looked up from the type and the kind together, so tipo_perfil must be the type the
// arrays were created for. With another type the index could fall on a different datum or beyond
// the end.
void creaperf_pon_dato(array_t *datos, array_t *def_defecto, uint16_t tipo_perfil, int tipo_dato, double valor)
{
    // Callers name a kind and never a position, which keeps the builders independent of the order
    // in which a type lays out its data.
    const uint16_t indice = defperf_indice_tipo_dato_real(tipo_perfil, tipo_dato);
    // Both lengths are tested because the index is used on both arrays, and the caller could pass
    // a pair of different sizes. The index is unsigned, so an upper bound is enough.
    ASERTO(indice < arr_GetNumElementos(datos) && indice < arr_GetNumElementos(def_defecto));
    // The same condition is tested again as ordinary code, so if execution goes on after the
    // assertion, an index outside either array leaves both untouched. With 10 slots, index 9 is
    // written and index 10 returns here.
    if (indice >= arr_GetNumElementos(datos) || indice >= arr_GetNumElementos(def_defecto)) return;
    // A lowered flag means this kind was already entered. This catches a repeated kind even when
    // the first value was 0, which the test on the stored number could not notice.
    ASERTO(arr_GetBOOL(def_defecto, indice));
    // The slot must still hold its initial zero, compared with a small tolerance because it is a
    // double. It complements the flag test by catching a number written directly into the array
    // while its flag stayed raised, such as a vector that has already been completed.
    ASERTO(fabs(arr_GetDouble(datos, indice)) < .00000001);
    // The value is stored exactly as received: no rounding, unit conversion or range check takes
    // place here. Limits are looked at later, by the assertion at the start of the completion
    // step.
    arr_SetDouble(datos, indice, valor);
    // Lowering the flag is what protects the entered value, since completion would otherwise
    // replace it with a computed one. Value and flag must therefore change together.
    arr_SetBOOL(def_defecto, indice, FALSO);
}

// Entered values are kept and flagged ones replaced in place. The flags themselves are not
// lowered, so after the call they still tell which values were computed and which were entered.
void creaperf_completa_valores_por_defecto(uint16_t tipo_perfil, array_t *datos, array_t *def_defecto)
{
    // The limits are checked before any computation, because the default values are worked out
    // from the data already in the vector. At this point the flagged slots normally still hold 0,
    // so the check sees them in that state.
    ASERTO(errperf_cod_error_revision_cotas(tipo_perfil, datos) == ERRPERF_NO_HAY_ERROR);
    // This second check also receives the flags, so it can tell a slot left to be computed from
    // one entered as 0. The numbers alone would look the same.
    ASERTO(errperf_cod_error_datos_reales_admiten_por_defecto(tipo_perfil, datos, def_defecto) == ERRPERF_NO_HAY_ERROR);
    // The count is asked for again from the type, since the function receives only the arrays and
    // must walk the same layout that creaperf_inicia_datos used.
    const uint16_t n = defperf_num_datos_reales_perfil(tipo_perfil);
    // Slots are filled in ascending index order and each computation receives the vector being
    // filled. A default at index 5 therefore sees those already computed at lower indexes, while
    // flagged slots above it still hold their old content. Changing the direction or the layout
    // could change results. The second bound stops the loop at the end of a vector shorter than
    // the type's count.
    for (uint16_t i = 0; i < n && i < arr_GetNumElementos(datos); i++)
        if (arr_GetBOOL(def_defecto, i))
            arr_SetDouble(datos, i, perdefec_valor_por_defecto(tipo_perfil, defperf_tipo_dato_real_indice(tipo_perfil, i), datos));
}

/* ---------------------------------------------------------------- builders */
void creaperf_crea_doblete_laminada(double h, double e, double b, double e1, const double *A, const double *Iyy, const double *Izz, const double *It, const double *Ia, const double *Zyy, const double *Zzz, array_t **datos, array_t **def_defecto)
{
    // The type constant given here must be the one repeated in every call below, because it fixes
    // both the array length and the slot of each kind. Whatever pointers *datos and *def_defecto
    // held before are overwritten without being released.
    creaperf_inicia_datos(DEFPERF_DOBLETE_LAMINADA, datos, def_defecto);
    // All four dimensions are plain doubles, so a swapped pair compiles silently. A call with 0.2,
    // 0.0056, 0.1, 0.0085 stores depth 0.2, web thickness 0.0056, flange width 0.1 and flange
    // thickness 0.0085.
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_ESPESOR_ALMA, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_ESPESOR_ALA, e1);
    // The pointer tells "not given" from "given as zero". NULL leaves the flag raised for
    // completion, whereas a pointer to 0.0 stores 0 and lowers the flag, so that zero is final.
    if (A != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_AREA, *A);
    // Each property is tested on its own, so any mixture of given and missing ones is accepted
    // here. With only A and Iyy supplied, six flags are down (four dimensions and two properties)
    // and the other slots wait for completion.
    if (Iyy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_INERCIA_Y, *Iyy);
    if (Izz != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_INERCIA_Z, *Izz);
    if (It != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_INERCIA_TORSION, *It);
    if (Ia != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_MODULO_ALABEO, *Ia);
    if (Zyy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_MODULO_RESISTENTE_Y, *Zyy);
    // The pointed-to number is copied into the vector, so the caller's variables need not outlive
    // the call.
    if (Zzz != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_LAMINADA, DATPERF_MODULO_RESISTENTE_Z, *Zzz);
}

// The order differs from the rolled sections: flange width comes second and the thickness third.
// There is a single thickness for the whole section, followed by the radius.
void creaperf_crea_canal_simple_conformado(double h, double b, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_CANAL_SIMPLE_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_SIMPLE_CONFORMADO, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_SIMPLE_CONFORMADO, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_SIMPLE_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_SIMPLE_CONFORMADO, DATPERF_RADIO, r);
}

// The stiffener goes between flange width and thickness, so a call to the simple channel cannot be
// extended by appending an argument: the old third argument would land as the stiffener.
void creaperf_crea_canal_rigidizado_conformado(double h, double b, double a, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_CANAL_RIGIDIZADO_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_RIGIDIZADO_CONFORMADO, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_RIGIDIZADO_CONFORMADO, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_RIGIDIZADO_CONFORMADO, DATPERF_RIGIDIZADOR, a);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_RIGIDIZADO_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_RIGIDIZADO_CONFORMADO, DATPERF_RADIO, r);
}

// The two flange widths are separate data even when equal. A symmetrical section has to pass the
// same number twice, since b2 is not derived from b1.
void creaperf_crea_zeta_simple_conformado(double h, double b1, double b2, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_ZETA_SIMPLE_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_SIMPLE_CONFORMADO, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_SIMPLE_CONFORMADO, DATPERF_ANCHO_ALA_1, b1);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_SIMPLE_CONFORMADO, DATPERF_ANCHO_ALA_2, b2);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_SIMPLE_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_SIMPLE_CONFORMADO, DATPERF_RADIO, r);
}

// Arguments are grouped by kind, not by flange: both widths, then both stiffeners. Widths 0.06 and
// 0.05 with stiffeners 0.02 and 0.015 are passed as 0.06, 0.05, 0.02, 0.015.
void creaperf_crea_zeta_rigidizada_conformado(double h, double b1, double b2, double a1, double a2, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_ZETA_RIGIDIZADA_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_RIGIDIZADA_CONFORMADO, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_RIGIDIZADA_CONFORMADO, DATPERF_ANCHO_ALA_1, b1);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_RIGIDIZADA_CONFORMADO, DATPERF_ANCHO_ALA_2, b2);
    // Suffix 1 must stay paired with DATPERF_ANCHO_ALA_1 and suffix 2 with DATPERF_ANCHO_ALA_2.
    // Crossing them would still fill every slot once, so no assertion in creaperf_pon_dato would
    // notice.
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_RIGIDIZADA_CONFORMADO, DATPERF_RIGIDIZADOR_1, a1);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_RIGIDIZADA_CONFORMADO, DATPERF_RIGIDIZADOR_2, a2);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_RIGIDIZADA_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ZETA_RIGIDIZADA_CONFORMADO, DATPERF_RADIO, r);
}

// The argument list has the same shape as that of the stiffened channel, and the same five kinds
// are stored. Only the type constant tells the two apart, so the caller must keep the type next to
// the arrays.
void creaperf_crea_omega_simple_conformado(double h, double b, double a, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_OMEGA_SIMPLE_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_SIMPLE_CONFORMADO, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_SIMPLE_CONFORMADO, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_SIMPLE_CONFORMADO, DATPERF_RIGIDIZADOR, a);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_SIMPLE_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_SIMPLE_CONFORMADO, DATPERF_RADIO, r);
}

// The vertical side comes first. Arguments 0.2 and 0.1 describe a tube 0.2 deep and 0.1 wide.
void creaperf_crea_tubo_rectangular_conformado(double bv, double bh, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_TUBO_RECTANGULAR_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_RECTANGULAR_CONFORMADO, DATPERF_CANTO_VERTICAL, bv);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_RECTANGULAR_CONFORMADO, DATPERF_ANCHO_HORIZONTAL, bh);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_RECTANGULAR_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_RECTANGULAR_CONFORMADO, DATPERF_RADIO, r);
}

void creaperf_crea_canal_laminada(double h, double e, double b, double e1, const double *A, const double *Iyy, const double *Izz, const double *It, const double *Ia, const double *Zyy, const double *Zzz, const double *cy, const double *m, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_CANAL_LAMINADA, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_ESPESOR_ALMA, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_ESPESOR_ALA, e1);
    if (A != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_AREA, *A);
    if (Iyy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_INERCIA_Y, *Iyy);
    if (Izz != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_INERCIA_Z, *Izz);
    if (It != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_INERCIA_TORSION, *It);
    if (Ia != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_MODULO_ALABEO, *Ia);
    if (Zyy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_MODULO_RESISTENTE_Y, *Zyy);
    if (Zzz != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_MODULO_RESISTENTE_Z, *Zzz);
    if (cy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_CDG_Y, *cy);
    if (m != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_LAMINADA, DATPERF_CENTRO_CORTANTE, *m);
}

void creaperf_crea_angular_simetrico_laminado(double h, double e, const double *A, const double *Iyy, const double *It, const double *Ia, const double *Zyy, const double *Imax, const double *Imin, const double *cy, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_ANGULAR_SIMETRICO_LAMINADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_LADO_ANGULAR, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_ESPESOR, e);
    if (A != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_AREA, *A);
    if (Iyy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_INERCIA_Y, *Iyy);
    if (It != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_INERCIA_TORSION, *It);
    if (Ia != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_MODULO_ALABEO, *Ia);
    if (Zyy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_MODULO_RESISTENTE_Y, *Zyy);
    // The maximum and minimum inertias are stored as received, with no comparison between them.
    // Passing them in the wrong order is not noticed by this builder.
    if (Imax != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_INERCIA_MAX, *Imax);
    if (Imin != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_INERCIA_MIN, *Imin);
    if (cy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_LAMINADO, DATPERF_CDG_Y, *cy);
}

// The first dimension goes to DATPERF_LADO, not to the DATPERF_LADO_ANGULAR used by the equal
// angles. The kinds are distinct and must match the type.
void creaperf_crea_pletina_laminada(double h, double e, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_PLETINA_LAMINADA, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_PLETINA_LAMINADA, DATPERF_LADO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_PLETINA_LAMINADA, DATPERF_ESPESOR, e);
}

// The dimensions are ordered as in the rolled I, but there are no optional pointers. A known area
// or inertia cannot be entered through this builder, and every datum beyond these four remains
// flagged.
void creaperf_crea_doblete_armada(double h, double e, double b, double e1, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_DOBLETE_ARMADA, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_ARMADA, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_ARMADA, DATPERF_ESPESOR_ALMA, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_ARMADA, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_ARMADA, DATPERF_ESPESOR_ALA, e1);
}

// The list matches the rolled channel as far as Zzz; the last property is then cz alone, where the
// channel has cy and m.
void creaperf_crea_te_laminada(double h, double e, double b, double e1, const double *A, const double *Iyy, const double *Izz, const double *It, const double *Ia, const double *Zyy, const double *Zzz, const double *cz, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_TE_LAMINADA, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_ESPESOR_ALMA, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_ESPESOR_ALA, e1);
    if (A != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_AREA, *A);
    if (Iyy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_INERCIA_Y, *Iyy);
    if (Izz != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_INERCIA_Z, *Izz);
    if (It != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_INERCIA_TORSION, *It);
    if (Ia != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_MODULO_ALABEO, *Ia);
    if (Zyy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_MODULO_RESISTENTE_Y, *Zyy);
    if (Zzz != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_MODULO_RESISTENTE_Z, *Zzz);
    // The centroid is stored under the Z kind here and under the Y kind in the channel. Code
    // copied from one builder to the other must change the kind as well as the type.
    if (cz != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_LAMINADA, DATPERF_CDG_Z, *cz);
}

// This is the longest optional list, with eleven pointers. Unlike the equal angle it accepts Izz
// and Zzz, because the legs may differ, and it takes both centroid coordinates.
void creaperf_crea_angular_laminado(double bv, double bh, double e, const double *A, const double *Iyy, const double *Izz, const double *It, const double *Ia, const double *Zyy, const double *Zzz, const double *Imax, const double *Imin, const double *cy, const double *cz, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_ANGULAR_LAMINADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_CANTO_VERTICAL, bv);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_ANCHO_HORIZONTAL, bh);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_ESPESOR, e);
    if (A != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_AREA, *A);
    if (Iyy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_INERCIA_Y, *Iyy);
    if (Izz != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_INERCIA_Z, *Izz);
    if (It != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_INERCIA_TORSION, *It);
    if (Ia != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_MODULO_ALABEO, *Ia);
    if (Zyy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_MODULO_RESISTENTE_Y, *Zyy);
    if (Zzz != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_MODULO_RESISTENTE_Z, *Zzz);
    // The inertias about the axes and the extreme ones are independent entries. Giving Iyy and Izz
    // does not fill Imax or Imin, which stay flagged unless supplied too.
    if (Imax != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_INERCIA_MAX, *Imax);
    if (Imin != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_INERCIA_MIN, *Imin);
    if (cy != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_CDG_Y, *cy);
    if (cz != NULL) creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_LAMINADO, DATPERF_CDG_Z, *cz);
}

// Both sizes come first and then both thicknesses, vertical before horizontal in each pair. For
// example 0.4, 0.3, 0.01, 0.012 gives the 0.4 side a thickness of 0.01.
void creaperf_crea_cajon_armado(double bv, double bh, double ev, double eh, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_CAJON_ARMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CAJON_ARMADO, DATPERF_CANTO_VERTICAL, bv);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CAJON_ARMADO, DATPERF_ANCHO_HORIZONTAL, bh);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CAJON_ARMADO, DATPERF_ESPESOR_VERTICAL, ev);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CAJON_ARMADO, DATPERF_ESPESOR_HORIZONTAL, eh);
}

// The diameter is stored as DATPERF_DIAMETRO_TUBO, a different kind from the DATPERF_DIAMETRO of
// the solid rounds. The value is not halved, so callers pass the diameter and not the radius.
void creaperf_crea_tubo_circular_armado(double D, double e, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_TUBO_CIRCULAR_ARMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_CIRCULAR_ARMADO, DATPERF_DIAMETRO_TUBO, D);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_CIRCULAR_ARMADO, DATPERF_ESPESOR, e);
}

// The data stored are the same as for the welded tube; the separate type constant is what lets
// later lookups and defaults distinguish them.
void creaperf_crea_tubo_circular_conformado(double D, double e, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_TUBO_CIRCULAR_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_CIRCULAR_CONFORMADO, DATPERF_DIAMETRO_TUBO, D);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_CIRCULAR_CONFORMADO, DATPERF_ESPESOR, e);
}

// A single dimension is entered, so everything else in the type's vector depends on the completion
// step.
void creaperf_crea_redondo_macizo_laminado(double D, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_REDONDO_MACIZO_LAMINADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_REDONDO_MACIZO_LAMINADO, DATPERF_DIAMETRO, D);
}

void creaperf_crea_redondo_macizo_generico(double D, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_REDONDO_MACIZO_GENERICO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_REDONDO_MACIZO_GENERICO, DATPERF_DIAMETRO, D);
}

// The side uses DATPERF_LADO, as the flat does, whereas the square tube stores its side under
// DATPERF_LADO_ANGULAR.
void creaperf_crea_cuadrado_macizo_laminado(double h, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_CUADRADO_MACIZO_LAMINADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CUADRADO_MACIZO_LAMINADO, DATPERF_LADO, h);
}

// The horizontal width comes first here, the reverse of the rectangular tube, the box and the
// unequal angles. Arguments 0.3 and 0.5 mean 0.3 wide and 0.5 deep; carrying over the bv, bh habit
// would turn the section on its side without any assertion.
void creaperf_crea_rectangulo_macizo_generico(double bh, double bv, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_RECTANGULO_MACIZO_GENERICO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_RECTANGULO_MACIZO_GENERICO, DATPERF_ANCHO_HORIZONTAL, bh);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_RECTANGULO_MACIZO_GENERICO, DATPERF_CANTO_VERTICAL, bv);
}

// One side is enough for both directions, but the radius is still a required argument and is never
// left to be computed.
void creaperf_crea_tubo_cuadrado_conformado(double h, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_TUBO_CUADRADO_CONFORMADO, datos, def_defecto);
    // The kind is the one the angles use for their leg, despite the section being a tube. The
    // lookup works by kind and type, so the constant should not be changed to DATPERF_LADO by
    // analogy with the solid square.
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_CUADRADO_CONFORMADO, DATPERF_LADO_ANGULAR, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_CUADRADO_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TUBO_CUADRADO_CONFORMADO, DATPERF_RADIO, r);
}

// It takes the same three arguments and kinds as the square tube. Unlike the rolled equal angle,
// it accepts a radius and no tabulated properties.
void creaperf_crea_angular_simetrico_conformado(double h, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_ANGULAR_SIMETRICO_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_CONFORMADO, DATPERF_LADO_ANGULAR, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_CONFORMADO, DATPERF_RADIO, r);
}

// The vertical leg comes before the horizontal one, as in the rolled unequal angle, with the
// radius added after the thickness.
void creaperf_crea_angular_conformado(double bv, double bh, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_ANGULAR_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_CONFORMADO, DATPERF_CANTO_VERTICAL, bv);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_CONFORMADO, DATPERF_ANCHO_HORIZONTAL, bh);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_CONFORMADO, DATPERF_RADIO, r);
}

// The first five arguments match the plain omega, and the inclination is added at the end, after
// the radius.
void creaperf_crea_omega_inclinada_simple_conformado(double h, double b, double a, double e, double r, double ah, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO, DATPERF_RIGIDIZADOR, a);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO, DATPERF_RADIO, r);
    // The inclination is passed on unchanged, with no conversion or limit applied here.
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO, DATPERF_INCLINACION, ah);
}

// Two flange widths replace the single one of the simple inclined omega, which moves every later
// argument one place. There is still only one stiffener value, stored under the kind without a
// number.
void creaperf_crea_omega_inclinada_rigidizada_conformado(double h, double b1, double b2, double a, double e, double r, double ah, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO, DATPERF_ANCHO_ALA_1, b1);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO, DATPERF_ANCHO_ALA_2, b2);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO, DATPERF_RIGIDIZADOR, a);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO, DATPERF_RADIO, r);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO, DATPERF_INCLINACION, ah);
}

// The first five arguments are those of the stiffened channel, and three further dimensions
// follow. All eight are required, so none of them is flagged when the builder returns.
void creaperf_crea_canal_tecnosteel_conformado(double h, double b, double a, double e, double r, double ai, double bi, double hp, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, DATPERF_RIGIDIZADOR, a);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, DATPERF_RADIO, r);
    // These three go to kinds that no other builder here uses, each named after its parameter,
    // which makes the pairing easy to verify.
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, DATPERF_COTA_AI, ai);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, DATPERF_COTA_BI, bi);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, DATPERF_COTA_HP, hp);
}

void creaperf_crea_doblete_canto_interior_variable(double e, double b, double e1, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, DATPERF_ESPESOR_ALMA, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, DATPERF_ESPESOR_ALA, e1);
}

// The stiffener is the second argument, directly after the leg. One value is stored for it, just
// as one leg length is stored for both sides.
void creaperf_crea_angular_simetrico_rigidizado_conformado(double h, double a, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO, DATPERF_LADO_ANGULAR, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO, DATPERF_RIGIDIZADOR, a);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO, DATPERF_RADIO, r);
}

// Here rv and rh are the stiffeners of the vertical and horizontal legs, not radii; the radius is
// the final r. A call with 0.1, 0.08, 0.02, 0.015, 0.003, 0.005 stores stiffeners 0.02 and 0.015,
// thickness 0.003 and radius 0.005.
void creaperf_crea_angular_rigidizado_conformado(double bv, double bh, double rv, double rh, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO, DATPERF_CANTO_VERTICAL, bv);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO, DATPERF_ANCHO_HORIZONTAL, bh);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO, DATPERF_RIGIDIZADOR_VERTICAL, rv);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO, DATPERF_RIGIDIZADOR_HORIZONTAL, rh);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO, DATPERF_RADIO, r);
}

// The four dimensions are ordered as in the rolled T, but the centroid and the other properties
// cannot be supplied and stay flagged.
void creaperf_crea_te_armada(double h, double e, double b, double e1, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_TE_ARMADA, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_ARMADA, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_ARMADA, DATPERF_ESPESOR_ALMA, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_ARMADA, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_TE_ARMADA, DATPERF_ESPESOR_ALA, e1);
}

// Each flange is given as width then thickness: b1 with bs, and b2 with bi. The letter b in bs and
// bi is misleading, since both are stored as thicknesses.
void creaperf_crea_doblete_asimetrica_armada(double h, double e, double b1, double bs, double b2, double bi, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_DOBLETE_ASIMETRICA_ARMADA, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_ASIMETRICA_ARMADA, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_ASIMETRICA_ARMADA, DATPERF_ESPESOR_ALMA, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_ASIMETRICA_ARMADA, DATPERF_ANCHO_ALA_1, b1);
    // For 0.5, 0.01, 0.2, 0.015, 0.3, 0.02 the upper thickness is 0.015, beside width 0.2, and the
    // lower one is 0.02, beside width 0.3. Grouping both widths first, as the zeta builders do,
    // would store 0.3 as a thickness.
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_ASIMETRICA_ARMADA, DATPERF_ESPESOR_ALA_SUPERIOR, bs);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_ASIMETRICA_ARMADA, DATPERF_ANCHO_ALA_2, b2);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_DOBLETE_ASIMETRICA_ARMADA, DATPERF_ESPESOR_ALA_INFERIOR, bi);
}

void creaperf_crea_canal_armada(double h, double e, double b, double e1, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_CANAL_ARMADA, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_ARMADA, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_ARMADA, DATPERF_ESPESOR_ALMA, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_ARMADA, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_CANAL_ARMADA, DATPERF_ESPESOR_ALA, e1);
}

// The section is described by its properties and has no dimensions. They are passed by value and
// not by pointer, so none can be omitted: a 0 counts as entered and will not be replaced by
// completion.
void creaperf_crea_perfil_generico(double A, double Iyy, double Izz, double It, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_PERFIL_GENERICO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_PERFIL_GENERICO, DATPERF_AREA, A);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_PERFIL_GENERICO, DATPERF_INERCIA_Y, Iyy);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_PERFIL_GENERICO, DATPERF_INERCIA_Z, Izz);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_PERFIL_GENERICO, DATPERF_INERCIA_TORSION, It);
}

// The total width bh is inserted before the thickness, so the list is not the plain omega's with
// an addition at the end. Passing thickness and radius in their old places would store the
// thickness as the total width.
void creaperf_crea_omega_ancho_total_conformado(double h, double b, double a, double bh, double e, double r, array_t **datos, array_t **def_defecto)
{
    creaperf_inicia_datos(DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO, datos, def_defecto);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO, DATPERF_CANTO, h);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO, DATPERF_ANCHO_ALA, b);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO, DATPERF_RIGIDIZADOR, a);
    // The width is stored independently of b and a; this builder does not compare it with them or
    // derive it from them.
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO, DATPERF_ANCHO_HORIZONTAL, bh);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO, DATPERF_ESPESOR, e);
    creaperf_pon_dato(*datos, *def_defecto, DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO, DATPERF_RADIO, r);
}
