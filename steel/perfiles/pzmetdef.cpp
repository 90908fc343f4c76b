// pzmetdef.cpp - the table of allowed pairs of profile type and member
// type and of the attributes each pair carries.
#define MODULO_FUENTE "pzmetdef (PIEZAMET)"

#include "pzmetdef.h"

#include "defperf.h"
#include "veassert.h"

// Attributes of a pair, one bit each, in the member's field order.
enum {
    // The table cells are sums of these bits, so a pair with separation and battens holds 4 + 128
    // = 132. A cell of 0 is an allowed pair that carries nothing.
    A_CARTELAS = 1 << 0,
    A_CANTO = 1 << 1,
    A_SEPARACION = 1 << 2,
    A_RIGID_ALMA = 1 << 3,
    A_SOLD_LONGIT = 1 << 4,
    A_PLATABANDA = 1 << 5,
    A_UNION_GENERICA = 1 << 6,
    A_PRESILLAS = 1 << 7,
    A_LOSA = 1 << 8,
    A_HORMIGON = 1 << 9,
};

// The allowed cells run from 0 up, so -1 cannot clash with one. As a bit pattern it has every bit
// set, so it must be compared with NO before any mask is applied.
#define NO -1   // pair not allowed
#define SEP_PRE (A_SEPARACION | A_PRESILLAS)
#define SEP_UNI (A_SEPARACION | A_UNION_GENERICA)

// One row a profile type, one column a member type (0 to 14).
typedef int fila_t[PIEZAMET_NUM_TIPOS];

// Each row must spell out its 15 columns: C++ fills missing trailing values with 0, which would
// read as allowed without attributes.
static const fila_t s_solo_simple = {0, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO};
static const fila_t s_doblete_laminada = {0, A_CARTELAS, A_LOSA | A_HORMIGON, A_SOLD_LONGIT, NO, SEP_PRE, SEP_UNI,
                                          NO, NO, NO, NO, NO, NO, NO, 0};
static const fila_t s_canal_conformada = {0,  NO, NO, A_SOLD_LONGIT, NO, SEP_PRE, SEP_UNI, A_SOLD_LONGIT,
                                          SEP_PRE, SEP_UNI, NO, NO, NO, NO, NO};
// Differs from the row of the formed channels in column 4, the box with flange plates, which
// carries separation, weld and plate together.
static const fila_t s_canal_laminada = {0, NO, NO, A_SOLD_LONGIT, A_SEPARACION | A_SOLD_LONGIT | A_PLATABANDA,
                                        SEP_PRE, SEP_UNI, A_SOLD_LONGIT, SEP_PRE, SEP_UNI, NO, NO, NO, NO, NO};
// Admits the box arrangements (3 to 6) but none of those back to back (7 to 9).
static const fila_t s_canal_tecnosteel = {0,  NO, NO, A_SOLD_LONGIT, A_SEPARACION | A_SOLD_LONGIT | A_PLATABANDA,
                                          SEP_PRE, SEP_UNI, NO, NO, NO, NO, NO, NO, NO, NO};
static const fila_t s_angular_laminado = {0, NO, NO, NO, NO, NO, NO, NO, NO, NO, A_SOLD_LONGIT, SEP_UNI, NO, NO, NO};
// Besides the T pairs of the rolled angles, this row admits the box (3 and 6), the U and the
// cross. pzmetdib.cpp builds that box from a copy given a half turn instead of a mirror image.
static const fila_t s_angular_conformado = {0, NO, NO, A_SOLD_LONGIT, NO, NO, SEP_UNI, NO, NO, NO, A_SOLD_LONGIT,
                                            SEP_UNI, SEP_UNI, SEP_UNI, NO};
static const fila_t s_angular_rigidizado = {0, NO, NO, NO, NO, NO, NO, NO, NO, NO, A_SOLD_LONGIT, SEP_UNI, SEP_UNI,
                                            SEP_UNI, NO};
static const fila_t s_doblete_armada = {A_RIGID_ALMA, NO, A_RIGID_ALMA | A_LOSA | A_HORMIGON, NO, NO, NO, NO, NO, NO,
                                        NO, NO, NO, NO, NO, NO};
static const fila_t s_armada_simple = {A_RIGID_ALMA, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO};
// The depth record and the web stiffening go together here, and the single member is the one
// arrangement allowed.
static const fila_t s_canto_variable = {A_CANTO | A_RIGID_ALMA, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO, NO,
                                        NO};

// The row of a profile type; NULL (after the internal error) for the
// generic shapes and types out of the table.
static const int *fila(uint16_t tipo_perfil)
{
    // Profile types that behave alike share a row, so changing a shared row changes the answer for
    // each type listed with it.
    switch (tipo_perfil) {
    case DEFPERF_DOBLETE_LAMINADA: return s_doblete_laminada;
    case DEFPERF_CANAL_SIMPLE_CONFORMADO:
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO: return s_canal_conformada;
    case DEFPERF_CANAL_LAMINADA: return s_canal_laminada;
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO: return s_canal_tecnosteel;
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO:
    case DEFPERF_ANGULAR_LAMINADO: return s_angular_laminado;
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
    case DEFPERF_ANGULAR_CONFORMADO: return s_angular_conformado;
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO: return s_angular_rigidizado;
    case DEFPERF_DOBLETE_ARMADA: return s_doblete_armada;
    case DEFPERF_CAJON_ARMADO:
    case DEFPERF_DOBLETE_ASIMETRICA_ARMADA:
    case DEFPERF_CANAL_ARMADA: return s_armada_simple;
    case DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE: return s_canto_variable;
    case DEFPERF_RECTANGULO_MACIZO_GENERICO:
    case DEFPERF_PERFIL_GENERICO: ERROR_INTERNO(); return NULL;
    default:
        // A type below the limit without a case of its own falls through to the row that allows
        // just the single profile. A new profile type that admits more needs a case above.
        if (tipo_perfil >= DEFPERF_NUM_TIPOS_PERFIL) {
            ERROR_INTERNO();
            return NULL;
        }
        return s_solo_simple;   // the round generic shape among them
    }
}

// The attribute bits of the pair, or NO.
static int atributos(uint16_t tipo_perfil, uint16_t tipo_pieza)
{
    // tipo_pieza is the column index, so it is checked before the row is read; 15 and above stop
    // here.
    if (tipo_pieza >= PIEZAMET_NUM_TIPOS) {
        ERROR_INTERNO();
        return NO;
    }
    const int *f = fila(tipo_perfil);
    // A missing row turns into NO, so after the internal error the callers see an ordinary pair
    // that is not allowed.
    return f != NULL ? f[tipo_pieza] : NO;
}

static void pon(BOOL *salida, int bits, int bit)
{
    // The test against NO comes first because -1 & bit is nonzero for each bit, and a refused pair
    // would otherwise report all ten attributes.
    if (salida != NULL) *salida = bits != NO && (bits & bit) != 0 ? CIERTO : FALSO;
}

BOOL pzmetdef_tipo_perfil_y_pieza_compatibles(uint16_t tipo_perfil, uint16_t tipo_pieza)
{
    // Compared with NO and not taken as a truth value: the plain single profile has 0 and is
    // compatible.
    return atributos(tipo_perfil, tipo_pieza) != NO ? CIERTO : FALSO;
}

void pzmetdef_atributos(uint16_t tipo_perfil, uint16_t tipo_pieza, BOOL *compatible, BOOL *con_cartelas,
                        BOOL *con_canto_variable, BOOL *con_sep_variable, BOOL *con_rigid_alma,
                        BOOL *con_sold_longit, BOOL *con_platabanda, BOOL *con_union_generica,
                        BOOL *con_presillas, BOOL *con_losa_hormigon, BOOL *con_indice_hormigon)
{
    // One lookup serves the eleven outputs, so a bad type raises its internal error once per call.
    const int bits = atributos(tipo_perfil, tipo_pieza);
    if (compatible != NULL) *compatible = bits != NO ? CIERTO : FALSO;
    pon(con_cartelas, bits, A_CARTELAS);
    pon(con_canto_variable, bits, A_CANTO);
    pon(con_sep_variable, bits, A_SEPARACION);
    pon(con_rigid_alma, bits, A_RIGID_ALMA);
    pon(con_sold_longit, bits, A_SOLD_LONGIT);
    pon(con_platabanda, bits, A_PLATABANDA);
    pon(con_union_generica, bits, A_UNION_GENERICA);
    pon(con_presillas, bits, A_PRESILLAS);
    pon(con_losa_hormigon, bits, A_LOSA);
    pon(con_indice_hormigon, bits, A_HORMIGON);
}

void pzmetdef_atributos_compatibles(uint16_t tipo_perfil, uint16_t tipo_pieza, BOOL *con_cartelas,
                                    BOOL *con_canto_variable, BOOL *con_sep_variable, BOOL *con_rigid_alma,
                                    BOOL *con_sold_longit, BOOL *con_platabanda, BOOL *con_union_generica,
                                    BOOL *con_presillas, BOOL *con_losa_hormigon, BOOL *con_indice_hormigon)
{
    BOOL compatible = FALSO;
    pzmetdef_atributos(tipo_perfil, tipo_pieza, &compatible, con_cartelas, con_canto_variable, con_sep_variable,
                       con_rigid_alma, con_sold_longit, con_platabanda, con_union_generica, con_presillas,
                       con_losa_hormigon, con_indice_hormigon);
    // Checked after the outputs are written, so for a pair that is not allowed the caller's flags
    // already hold FALSO.
    ASERTO(compatible == CIERTO);
}
