// The attributes of a steel member: the table of pairs and attributes,
// each record's bounds and tolerances, its block written and read back and
// the blocks a reader must refuse, and the computations along a member.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "cantovar.h"
#include "cartela.h"
#include "defperf.h"
#include "losahorm.h"
#include "methorm.h"
#include "plataban.h"
#include "plat_caja.h"
#include "presilla.h"
#include "prueba_informes.h"
#include "prueba_miembros.h"
#include "pzmetdef.h"
#include "rigalma.h"
#include "separvar.h"
#include "soldlong.h"
#include "uniongen.h"
#include "velkspy.h"

namespace {

// The tests that show the warnings read them from the catalogs of their drive.
class ConTextos : public PruebaArranque {
protected:
    // The texts of the boxes the call shows, one a line.
    static std::string cajas(const std::function<void()> &llamada)
    {
        // Boxes shown before the call stay in the list, so the count taken here keeps them out.
        // With 2 boxes on record and one more shown by the call, the loop reads index 2 alone.
        const int antes = plat_caja_num_mostradas();
        llamada();
        std::string t;
        // Each text ends in a newline, so an empty string means no box at all. A pattern of the
        // form `[^\n]*...[^\n]*\n` has to match the whole string, and so also proves that exactly
        // one box came up.
        for (int i = antes; i < plat_caja_num_mostradas(); i++) t += std::string(plat_caja_mostrada(i)->texto) + "\n";
        return t;
    }
};

/* ---------------------------------------------------------------- pairs and attributes */

// The allowed member types of each profile type and their attributes, one
// letter an attribute: C haunches, V depth, S separation, R stiffeners,
// W weld, P flange plates, U link, B battens, L slab, H concrete.
const std::map<uint16_t, std::map<uint16_t, std::string>> &tabla_pares()
{
    // Shared by types 1, 2 and 7. It is static, so the lambda below can use it without a capture,
    // and it must stay above `t`, whose initializer copies it.
    static const std::map<uint16_t, std::string> canal = {{0, ""}, {3, "W"}, {7, "W"}, {5, "SB"}, {8, "SB"},
                                                          {6, "SU"}, {9, "SU"}};
    static std::map<uint16_t, std::map<uint16_t, std::string>> t = [] {
        std::map<uint16_t, std::map<uint16_t, std::string>> m;
        m[0] = {{0, ""}, {1, "C"}, {2, "LH"}, {3, "W"}, {5, "SB"}, {6, "SU"}, {14, ""}};
        m[1] = m[2] = canal;
        m[7] = canal;
        // Goes after the copy of `canal`, which would otherwise wipe it out. Types 1 and 2 hold
        // their own copies and don't gain member type 4.
        m[7][4] = "SWP";
        m[25] = {{0, ""}, {3, "W"}, {4, "SWP"}, {5, "SB"}, {6, "SU"}};
        m[8] = m[12] = {{0, ""}, {10, "W"}, {11, "SU"}};
        m[21] = m[22] = {{0, ""}, {3, "W"}, {10, "W"}, {6, "SU"}, {11, "SU"}, {12, "SU"}, {13, "SU"}};
        m[27] = m[28] = {{0, ""}, {10, "W"}, {11, "SU"}, {12, "SU"}, {13, "SU"}};
        m[10] = {{0, "R"}, {2, "RLH"}};
        m[13] = m[30] = m[31] = {{0, "R"}};
        m[26] = {{0, "VR"}};
        return m;
    }();
    return t;
}

// Sweeps the whole grid of profile and member types, so a pair allowed by mistake fails just as a
// missing one does. Both sides are turned into a string: "-" for a forbidden pair, "" for an
// allowed pair without attributes, letters otherwise.
TEST(Compatibilidad, CadaParLlevaExactamenteSusAtributos)
{
    for (uint16_t tp = 0; tp < DEFPERF_NUM_TIPOS_PERFIL; tp++) {
        // Generic profiles are expected to end the process, which would cut the sweep short. The
        // next test covers them, each query in a child process.
        if (tp == DEFPERF_RECTANGULO_MACIZO_GENERICO || tp == DEFPERF_PERFIL_GENERICO) continue;
        auto fila = tabla_pares().find(tp);
        for (uint16_t pieza = 0; pieza < PIEZAMET_NUM_TIPOS; pieza++) {
            std::string esperado = "-";   // not allowed
            if (fila == tabla_pares().end()) {
                if (pieza == 0) esperado = "";   // every other type: simple, nothing
            } else if (fila->second.count(pieza)) {
                esperado = fila->second.at(pieza);
            }
            // The 9 is neither true nor false, so an answer never written shows up in the
            // comparison with the second query below. The flags have no starting value: the call
            // has to fill all ten, for forbidden pairs too.
            BOOL c = 9, f[10];
            pzmetdef_atributos(tp, pieza, &c, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9]);
            std::string obtenido = c ? "" : "-";
            // Same order as the ten output pointers of the call above; changing one without the
            // other would mislabel the attributes. A forbidden pair must also have every flag
            // clear, since "-W" would not equal "-".
            const char letras[] = "CVSRWPUBLH";
            for (int i = 0; i < 10; i++)
                if (f[i]) obtenido += letras[i];
            EXPECT_EQ(obtenido, esperado) << "perfil " << tp << " pieza " << pieza;
            EXPECT_EQ(pzmetdef_tipo_perfil_y_pieza_compatibles(tp, pieza), c);
        }
    }
    EXPECT_TRUE(pzmetdef_tipo_perfil_y_pieza_compatibles(DEFPERF_REDONDO_MACIZO_GENERICO, 0));
    BOOL losa = CIERTO;   // outputs may be left NULL
    pzmetdef_atributos(0, 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &losa, NULL);
    EXPECT_TRUE(losa);
}

TEST(Compatibilidad, LosPerfilesGenericosYLosTiposFueraDeTablaSonErroresInternos)
{
    // EXPECT_EXIT runs its statement in a child process, so the exit with code 4 does not stop the
    // loop. The last pair has a valid profile and a member type one past 14, the highest in the
    // table.
    for (auto [tp, pieza] : std::vector<std::pair<uint16_t, uint16_t>>{{19, 0}, {32, 0}, {34, 0}, {0, 15}})
        EXPECT_EXIT(pzmetdef_tipo_perfil_y_pieza_compatibles(tp, pieza), testing::ExitedWithCode(4), "pzmetdef")
            << tp << " " << pieza;
    // Row 0 has no member type 4. The plain attribute query reports such a pair through its first
    // output, whereas this variant takes compatibility as a precondition and exits.
    EXPECT_EXIT(pzmetdef_atributos_compatibles(0, 4, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
                testing::ExitedWithCode(4), "compatible == CIERTO");
}

/* ---------------------------------------------------------------- haunches */

TEST(Cartelas, LongitudYCantoALoLargoDeLaPieza)
{
    // With these numbers the depth falls in a straight line from h - tf = 0.29 at the member's end
    // to tf = 0.01 where the haunch stops, and is 0 beyond. Halfway it is 0.01 + 0.28 x 0.5 =
    // 0.15.
    const double h = 0.3, tf = 0.01, L = 5.0;
    // A percentage is taken of the member's length, 30 % of 5.0 being 1.5, while a length is
    // returned as given.
    EXPECT_DOUBLE_EQ(cartela_longitud(cartela_PORCENTAJE, 30, L), 1.5);
    EXPECT_DOUBLE_EQ(cartela_longitud(cartela_LONGITUD, 0.8, L), 0.8);
    EXPECT_DOUBLE_EQ(cartela_longitud(cartela_SIN_CARTELA, 0, L), 0.0);
    // Start haunch, end haunch, position and expected depth. The end haunch is measured back from
    // L: one of 1.0 at x = 4.5 is half used, and one of 2.0 at x = 4.0 likewise. At x = 1.5 a 30 %
    // haunch still counts, and at 1.6 it is over.
    struct Caso {
        uint16_t ti;
        double di;
        uint16_t tf_;
        double df;
        double x, canto;
    } casos[] = {
        {cartela_PORCENTAJE, 30, cartela_SIN_CARTELA, 0, 0.0, h - tf},
        {cartela_PORCENTAJE, 30, cartela_SIN_CARTELA, 0, 1.5, tf},
        {cartela_PORCENTAJE, 30, cartela_SIN_CARTELA, 0, 1.6, 0.0},
        {cartela_PORCENTAJE, 30, cartela_SIN_CARTELA, 0, 0.75, tf + (h - 2 * tf) * 0.5},
        {cartela_PORCENTAJE, 30, cartela_SIN_CARTELA, 0, L, 0.0},
        {cartela_SIN_CARTELA, 0, cartela_LONGITUD, 1.0, L, h - tf},
        {cartela_SIN_CARTELA, 0, cartela_LONGITUD, 1.0, 4.5, tf + (h - 2 * tf) * 0.5},
        {cartela_SIN_CARTELA, 0, cartela_LONGITUD, 1.0, 3.9, 0.0},
        {cartela_LONGITUD, 1.0, cartela_LONGITUD, 2.0, 2.5, 0.0},   // between the two
        {cartela_LONGITUD, 1.0, cartela_LONGITUD, 2.0, 0.5, tf + (h - 2 * tf) * 0.5},
        {cartela_LONGITUD, 1.0, cartela_LONGITUD, 2.0, 4.0, tf + (h - 2 * tf) * 0.5},
        {cartela_SIN_CARTELA, 0, cartela_SIN_CARTELA, 0, 2.0, 0.0},
    };
    for (const Caso &c : casos)
        EXPECT_NEAR(cartela_canto_en_punto(c.ti, c.di, c.tf_, c.df, L, c.x, h, tf), c.canto, 1e-12) << c.x;
}

TEST(Cartelas, LasSumasPorLadoSeComprubanConLaLongitudConocida)
{
    const double L = 5.0;
    // 60 % and 50 % on the top side: 3.0 + 2.5 > 5.001
    EXPECT_EXIT(cartela_crea(2, 60, 0, 0, 2, 50, 0, 0, &L), testing::ExitedWithCode(4), "longitud1 \\+ longitud2");
    // The same 60 % and 50 % are accepted here because no member length is given, so the sum on
    // the side is not refused at this point.
    cartelas_t *sin_longitud = cartela_crea(2, 60, 0, 0, 2, 50, 0, 0, NULL);
    cartela_libera(sin_longitud, NULL);
    // The arguments go start top, start bottom, end top, end bottom. The top side therefore adds
    // 60 + 40 and the bottom side 40 + 60.
    cartelas_t *cien = cartela_crea(2, 60, 2, 40, 2, 40, 2, 60, &L);   // exactly 100 % on each side
    cartela_libera(cien, &L);
    // kind 3 only with the other end of its side bare, and never written
    EXPECT_EXIT(cartela_crea(3, 120, 0, 0, 1, 1.0, 0, 0, NULL), testing::ExitedWithCode(4), "cartela_SIN_CARTELA");
    // 120 % of 5.0 is 6.0, longer than the member, and is accepted because the other end of that
    // side has no haunch. It can exist in memory, but writing it ends the process.
    cartelas_t *mayor = cartela_crea(3, 120, 0, 0, 0, 0, 0, 0, &L);
    EXPECT_EXIT(escribe([&](FILE *f) { cartela_graba(mayor, f, &L); }), testing::ExitedWithCode(4), "");
    cartela_libera(mayor, &L);
    // The limits are probed from both sides. A bare end may carry 5e-7 but not 2e-6, a length may
    // pass the 5.0 member by 0.00009 but not by 0.0002, and kind 4 does not exist.
    struct Dato {
        uint16_t tipo;
        double valor;
        bool bien;
    } datos[] = {{0, 5e-7, true},  {0, 2e-6, false},     {1, 0.0001, true}, {1, 0.00009, false}, {1, 5.00009, true},
                 {1, 5.0002, false}, {2, 0.0001, false}, {2, 100.0, true},  {3, 100.5, false}, {4, 1.0, false}};
    for (const Dato &d : datos)
        EXPECT_EQ(cartela_verifica_dato(d.tipo, d.valor, &L, FALSO) == CIERTO, d.bien) << d.tipo << " " << d.valor;
    // The same kind and value were refused in the table above, where the length was given and the
    // last argument was FALSO.
    EXPECT_TRUE(cartela_verifica_dato(3, 100.5, NULL, CIERTO));
}

TEST(Cartelas, ElBloqueSeLeeIgualYElDanyadoSeRechaza)
{
    const double L = 6.0;
    cartelas_t *c = cartela_crea(1, 0.8, 0, 0, 2, 25, 1, 1.2, &L);
    const std::string b = escribe([&](FILE *f) { cartela_graba(c, f, &L); });
    // Layout: a byte 1 for a record that is present, the version, then four pairs of kind and
    // value in argument order. That makes 2 + 4 x 10 = 42 bytes.
    EXPECT_EQ(b, "\x01" + b8(0) + u16(1) + f64(0.8) + u16(0) + f64(0) + u16(2) + f64(25) + u16(1) + f64(1.2));
    cartelas_t *r = lee_de<cartelas_t *>(b, [&](FILE *f) { return cartela_lee(f, &L); });
    EXPECT_TRUE(cartela_iguales(c, r));
    r->dato_ini_sup += 0.00001;   // the tolerance itself still counts as equal
    EXPECT_TRUE(cartela_iguales(c, r));
    // Now 0.00002 away from the original, past the tolerance.
    r->dato_ini_sup += 0.00001;
    EXPECT_FALSE(cartela_iguales(c, r));
    cartela_libera(r, &L);
    // An absent record is a single zero byte with no version after it, and reading that byte gives
    // back a null pointer.
    EXPECT_EQ(escribe([&](FILE *f) { cartela_graba(NULL, f, &L); }), std::string(1, '\0'));
    EXPECT_EQ(lee_de<cartelas_t *>(std::string(1, '\0'), [&](FILE *f) { return cartela_lee(f, &L); }), nullptr);
    std::string version = b, tipo3 = b, largo = b;
    // Byte 0 tells that the record is present and byte 1 is its version; the first kind starts at
    // byte 2.
    version[1] = 1;
    tipo3[2] = 3;
    // On top, 0.8 plus 25 % of 1.1 makes 1.075, which fits. The bytes are the valid ones, so only
    // the length handed to the reader can cause the refusal.
    const double corta = 1.1;   // the top side fits in 1.1 m, the 1.2 m bottom haunch does not
    for (const std::string &malo : {version, tipo3})
        EXPECT_EXIT(lee_de<cartelas_t *>(malo, [&](FILE *f) { return cartela_lee(f, &L); }), testing::ExitedWithCode(4),
                    LECTURA);
    EXPECT_EXIT(lee_de<cartelas_t *>(largo, [&](FILE *f) { return cartela_lee(f, &corta); }),
                testing::ExitedWithCode(4), LECTURA);
    // Cuts the block at every length from 1 to 41 bytes, so the end of the data falls inside each
    // field once. Each cut must be refused rather than give a half-filled record.
    for (size_t n = 1; n < b.size(); n++)
        EXPECT_EXIT(lee_de<cartelas_t *>(b.substr(0, n), [&](FILE *f) { return cartela_lee(f, &L); }),
                    testing::ExitedWithCode(4), LECTURA)
            << n;
    cartela_libera(c, &L);
}

/* ---------------------------------------------------------------- depth and separation */

TEST(SeparacionYCanto, InterpolacionALoLargoDeLaPieza)
{
    // A quarter of the way along: 0.1 + 0.2 x 1/4 = 0.15.
    EXPECT_DOUBLE_EQ(separvar_interpola(0.1, 0.3, 4, 1), 0.15);
    // Plain interpolation would give about 2.5e-9 less than 0.3. Positions this close to an end
    // return the end value itself, hence the exact comparison here and on the next line.
    EXPECT_EQ(separvar_interpola(0.1, 0.3, 4, 4 - 5e-8), 0.3);   // exactly the end value
    EXPECT_EQ(separvar_interpola(0.1, 0.3, 4, 5e-9), 0.1);
    EXPECT_EXIT(separvar_interpola(0.1, 0.3, 4, 4.001), testing::ExitedWithCode(4), "posicion");
    // The two ends differ by 0.00009, which still counts as constant; the 0.0002 set below does
    // not.
    separacion_t *s = separvar_crea(0.2, 0.20009);
    EXPECT_TRUE(separvar_constante(s));
    s->separacion_final = 0.2002;
    EXPECT_FALSE(separvar_constante(s));
    separvar_libera(s);
    EXPECT_EXIT(separvar_crea(0.1, 10.01), testing::ExitedWithCode(4), "");
    EXPECT_EXIT(cantovar_crea(-0.001, 0.2), testing::ExitedWithCode(4), "");
}

TEST(SeparacionYCanto, CajonDeCanalesConPlatabandaSinSeparacion)
{
    // `minima` is open at the start only, and by just 0.00001; that is enough to be admitted where
    // zero at both ends is not.
    separacion_t *cero = separvar_crea(0, 0), *minima = separvar_crea(0.00001, 0);
    EXPECT_FALSE(separvar_admisible(DEFPERF_CANAL_LAMINADA, PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, cero));
    EXPECT_TRUE(separvar_admisible(DEFPERF_CANAL_LAMINADA, PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, minima));
    // Zero separation is refused for the laminated channel with flange plates alone among these
    // cases. The other channel type, the batten plates and a missing record all pass.
    EXPECT_TRUE(separvar_admisible(DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, cero));
    EXPECT_TRUE(separvar_admisible(DEFPERF_CANAL_LAMINADA, PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS, cero));
    EXPECT_TRUE(separvar_admisible(DEFPERF_CANAL_LAMINADA, PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, NULL));
    separvar_libera(cero);
    separvar_libera(minima);
}

/* ---------------------------------------------------------------- web stiffeners */

TEST(Rigidizadores, VersionesDelBloque)
{
    rigidizadores_t *con = rigalma_crea(CIERTO, 0.75), *sin = rigalma_crea(FALSO, 0);
    // The getter returns a pointer, so a member without stiffeners gives null rather than a
    // spacing of 0. Callers have to test it before reading through it.
    EXPECT_EQ(*rigalma_separacion(con), 0.75);
    EXPECT_EQ(rigalma_separacion(sin), nullptr);
    EXPECT_FALSE(rigalma_iguales(con, sin));
    const std::string b = escribe([&](FILE *f) { rigalma_graba(con, f); });
    // Version 1 stores a flag and then the spacing. Version 0, read below, has the spacing alone.
    EXPECT_EQ(b, "\x01" + b8(1) + b8(1) + f64(0.75));
    // Used for good and bad blocks alike. Among the bad ones, a flag of 0 with a spacing of 0.5
    // contradicts itself, and a flag of 2 is neither true nor false.
    auto lee = [](const std::string &bytes) {
        return lee_de<rigidizadores_t *>(bytes, [](FILE *f) { return rigalma_lee(f); });
    };
    rigidizadores_t *r = lee(b), *v0 = lee("\x01" + b8(0) + f64(0.75));
    EXPECT_TRUE(rigalma_iguales(r, con));
    EXPECT_TRUE(v0->con_rigidizadores);   // version 0: stiffeners implied
    EXPECT_TRUE(rigalma_iguales(v0, con));
    // a version-0 block of spacing 0 says stiffeners at no spacing; version 2 is unknown
    for (const std::string &malo : {"\x01" + b8(0) + f64(0), "\x01" + b8(2) + b8(1) + f64(0.75),
                                    "\x01" + b8(1) + b8(0) + f64(0.5), "\x01" + b8(1) + b8(2) + f64(0.5)})
        EXPECT_EXIT(lee(malo), testing::ExitedWithCode(4), LECTURA);
    for (rigidizadores_t *x : {con, sin, r, v0}) rigalma_libera(x);
    // The creator keeps the same rule as the reader: with stiffeners the spacing must be more than
    // a trace, and without them it must be zero.
    EXPECT_EXIT(rigalma_crea(CIERTO, 0.00005), testing::ExitedWithCode(4), "separacion_rig");
    EXPECT_EXIT(rigalma_crea(FALSO, 0.001), testing::ExitedWithCode(4), "separacion_rig");
}

/* ---------------------------------------------------------------- flange plates */

TEST_F(ConTextos, Platabandas_ElEspesorFrenteAlCantoDelCanal)
{
    array_t *datos = datos_por_defecto(DEFPERF_CANAL_LAMINADA);
    // A depth of 0.03 puts the limit at 0.4 x 0.03 = 0.012. The three checks below fall just under
    // it, on it and just over it.
    arr_SetDouble(datos, defperf_indice_tipo_dato_real(DEFPERF_CANAL_LAMINADA, DATPERF_CANTO), 0.03);
    EXPECT_TRUE(plataban_espesor_admisible_datos(datos, DEFPERF_CANAL_LAMINADA, 0.0119));
    EXPECT_TRUE(plataban_espesor_admisible_datos(datos, DEFPERF_CANAL_LAMINADA, 0.012));
    EXPECT_FALSE(plataban_espesor_admisible_datos(datos, DEFPERF_CANAL_LAMINADA, 0.0121));
    // With no plate there is no thickness to limit, so the answer is yes.
    EXPECT_TRUE(plataban_espesor_admisible(datos, DEFPERF_CANAL_LAMINADA, NULL));
    arr_Destruir(datos);
    // the warning, on a channel of a series
    SeriesMiembro s({{DEFPERF_CANAL_LAMINADA, "UPN"}});
    descr_perfil_t *perfil = descperf_crea_de_serie(0, 0, s.a);
    // The limit is worked out from the profile's own depth, so the two checks stay 0.0001 either
    // side of it whatever section the series holds.
    const double canto = descperf_valor_dato(perfil, s.a, defperf_indice_tipo_dato_real(7, DATPERF_CANTO));
    EXPECT_TRUE(plataban_verifica_espesor(perfil, s.a, 0.4 * canto - 0.0001));
    // Starts true so that the false checked below can only come from the call inside the lambda.
    BOOL bien = CIERTO;
    EXPECT_THAT(cajas([&] { bien = plataban_verifica_espesor(perfil, s.a, 0.4 * canto + 0.0001); }),
                testing::MatchesRegex("[^\n]*0,4 veces el canto[^\n]*\n"));
    EXPECT_FALSE(bien);
    descperf_libera(&perfil);
}

/* ---------------------------------------------------------------- batten plates */

TEST(Presillas, LimitesDelRegistro)
{
    MaterialesMiembro m;
    // An automatic separation must be stored as zero, with 5e-7 let through and 0.00001 not. A
    // generic plate must carry USHRT_MAX as its series. A given separation must be above 0.001.
    // Steel indices start at 0, so 3 would be a fourth steel.
    struct Caso {
        uint16_t tipo, serie;
        BOOL automatica;
        uint16_t acero;
        double separacion;
        bool bien;
    } casos[] = {
        {PRESILLA_GENERICA, USHRT_MAX, CIERTO, 0, 0.0000005, true},
        {PRESILLA_GENERICA, USHRT_MAX, CIERTO, 0, 0.00001, false},
        {PRESILLA_GENERICA, 3, CIERTO, 0, 0, false},
        {PRESILLA_DE_SERIE_PLATABANDAS, 3, FALSO, 2, 0.0011, true},
        {PRESILLA_DE_SERIE_PLATABANDAS, 3, FALSO, 2, 0.001, false},
        {PRESILLA_GENERICA, USHRT_MAX, FALSO, 3, 0.5, false},   // only three steels
        {2, USHRT_MAX, CIERTO, 0, 0, false},
    };
    for (const Caso &c : casos) {
        // Frees the record at once, so accepted cases leave nothing behind. They run in the test
        // process itself, where an unexpected exit would end the run; refused ones exit in a
        // child.
        auto crea = [&] { presilla_libera(presilla_crea(c.tipo, c.serie, c.automatica, c.acero, c.separacion)); };
        if (c.bien)
            crea();
        else
            EXPECT_EXIT(crea(), testing::ExitedWithCode(4), "presilla") << c.separacion;
    }
}

TEST_F(ConTextos, Presillas_SeparacionAutomaticaSegunElRadioDelCordon)
{
    MaterialesMiembro m;
    presilla_t *p = presilla_crea(PRESILLA_GENERICA, USHRT_MAX, CIERTO, 0, 0);
    // The target is 0.8 x 50 r, raised to a whole decimetre. If that passes 50 r it goes down to
    // the decimetre below, and if that leaves nothing, whole centimetres are used instead.
    struct Caso {
        double r, s;
    } casos[] = {
        {0.0213, 0.9},    // 0.852 up to 0.9, within 1.065
        {0.0101, 0.5},    // 0.404 up to 0.5, within 0.505
        {0.0036, 0.1},    // 0.144 up to 0.2, past 0.18: down to 0.1
        {0.0125, 0.5},    // 0.8 x 50 x 0.0125 is 0.5 and stays so
        {0.0015, 0.06},   // 0.075: no whole decimetre, whole centimetres
    };
    for (const Caso &c : casos) {
        double s = -1;
        EXPECT_TRUE(presilla_separacion_de_radio(p, c.r, &s));
        EXPECT_NEAR(s, c.s, 1e-12) << c.r;
    }
    // For a radius of 0.0001 the ceiling is 0.005, less than a centimetre, so no separation
    // exists. The call warns, returns false and leaves the output alone, which the -1 shows.
    double s = -1;
    BOOL hay = CIERTO;
    EXPECT_THAT(cajas([&] { hay = presilla_separacion_de_radio(p, 0.0001, &s); }),
                testing::MatchesRegex("[^\n]*demasiado esbelto[^\n]*\n"));
    EXPECT_FALSE(hay);
    EXPECT_EQ(s, -1);
    // A separation given by the user comes back unchanged, even for the radius that has just been
    // refused.
    presilla_t *dada = presilla_crea(PRESILLA_GENERICA, USHRT_MAX, FALSO, 0, 0.35);
    EXPECT_TRUE(presilla_separacion_de_radio(dada, 0.0001, &s));
    EXPECT_EQ(s, 0.35);
    presilla_libera(p);
    presilla_libera(dada);
}

TEST_F(ConTextos, Presillas_VersionesDelBloqueYCambioDeNorma)
{
    MaterialesMiembro m;
    presilla_t *serie = presilla_crea(PRESILLA_DE_SERIE_PLATABANDAS, 4, FALSO, 2, 0.6);
    presilla_t *autom = presilla_crea(PRESILLA_GENERICA, USHRT_MAX, CIERTO, 0, 0);
    const std::string bs = escribe([&](FILE *f) { presilla_graba(serie, f); });
    const std::string ba = escribe([&](FILE *f) { presilla_graba(autom, f); });
    // Version 2 holds the steel grade, the type, the series for a series plate only, the automatic
    // flag, and the separation only when it is not automatic. The generic automatic block is
    // therefore shorter, with neither series nor separation.
    EXPECT_EQ(bs, "\x01" + b8(2) + u16(2) + u16(1) + u16(4) + b8(0) + f64(0.6));
    EXPECT_EQ(ba, "\x01" + b8(2) + u16(0) + u16(0) + b8(1));
    auto lee = [](const std::string &b) { return lee_de<presilla_t *>(b, [](FILE *f) { return presilla_lee(f); }); };
    for (auto [b, p] : {std::pair{bs, serie}, std::pair{ba, autom}}) {
        presilla_t *r = lee(b);
        EXPECT_TRUE(presilla_iguales(r, p));
        presilla_libera(r);
    }
    // version 1: no grade (the default one) and a trailing `calculado`
    long resto = -1;
    // The extra "z" shows where reading stops. One byte left over means that the trailing
    // `calculado` was consumed and nothing after it, so whatever follows in the file stays
    // aligned.
    presilla_t *v1 = lee_de<presilla_t *>("\x01" + b8(1) + u16(0) + b8(0) + f64(0.4) + b8(0) + "z",
                                          [](FILE *f) { return presilla_lee(f); }, &resto);
    EXPECT_EQ(resto, 1);
    EXPECT_EQ(v1->indice_acero, 1);
    EXPECT_EQ(v1->separacion, 0.4);
    for (const std::string &malo : {"\x01" + b8(3) + u16(0) + u16(0) + b8(1), "\x01" + b8(2) + u16(0) + u16(2) + b8(1),
                                    "\x01" + b8(1) + u16(0) + b8(1) + b8(1), "\x01" + b8(2) + u16(5) + u16(0) + b8(1),
                                    "\x01" + b8(2) + u16(0) + u16(0) + b8(0) + f64(0.0005)})
        EXPECT_EXIT(lee(malo), testing::ExitedWithCode(4), LECTURA);
    for (size_t n = 1; n < bs.size(); n++) EXPECT_EXIT(lee(bs.substr(0, n)), testing::ExitedWithCode(4), LECTURA) << n;
    // the code changes: the grade becomes the default, said once a pass
    DatMater.normaAceroLam = 2;
    // The caller keeps this flag across all the records of a pass. Set, it silences the box, but
    // the record is still updated: here the grade goes from 2 to 1.
    BOOL avisado = CIERTO;   // already said in this pass
    EXPECT_EQ(cajas([&] { presilla_actualiza_norma(serie, &avisado); }), "");
    EXPECT_EQ(serie->norma, 2);
    EXPECT_EQ(serie->indice_acero, 1);
    // With the flag clear, the same change shows one box and sets the flag, so the next record of
    // the pass would be silent.
    avisado = FALSO;
    EXPECT_THAT(cajas([&] { presilla_actualiza_norma(autom, &avisado); }),
                testing::MatchesRegex("[^\n]*acero laminado[^\n]*\n"));
    EXPECT_TRUE(avisado);
    // These two now carry code 2 and are freed while it is in force. `v1` was read before the
    // change and never updated, so it goes after the earlier code is put back. The global must be
    // restored in any case, as later tests use it.
    presilla_libera(serie);
    presilla_libera(autom);
    DatMater.normaAceroLam = 1;
    presilla_libera(v1);
}

/* ---------------------------------------------------------------- slab and concrete */

TEST_F(ConTextos, LosaYHormigon_LimitesIgualdadYBloques)
{
    MaterialesMiembro m;
    // The effective width may exceed the width by 0.00005, but not by 0.01 as in the next line.
    losahorm_t *l = losahorm_crea(0.30, 0.30005, 0.1, 0.0, 1.0);
    EXPECT_EXIT(losahorm_crea(0.30, 0.31, 0.1, 0, 1), testing::ExitedWithCode(4), "ancho_efectivo");
    EXPECT_EXIT(losahorm_crea(0.30, 0.30, 0.04, 0, 1), testing::ExitedWithCode(4), "espesor");
    EXPECT_EXIT(losahorm_crea(0.30, 0.30, 0.1, 0, 0.2), testing::ExitedWithCode(4), "fraccion");
    // Values near the edges that must still be accepted: widths of 0.00992, a thickness of 1.00008
    // and a fraction of 0.25, where 0.2 was refused above.
    losahorm_libera(losahorm_crea(0.0099 + 2e-5, 0.0099 + 2e-5, 1.0001 - 2e-5, 1.0, 0.25));
    const std::string bl = escribe([&](FILE *f) { losahorm_graba(l, f); });
    EXPECT_EQ(bl, "\x01" + b8(0) + f64(0.30) + f64(0.30005) + f64(0.1) + f64(0.0) + f64(1.0));
    losahorm_t *rl = lee_de<losahorm_t *>(bl, [](FILE *f) { return losahorm_lee(f); });
    EXPECT_TRUE(losahorm_iguales(l, rl));
    rl->espesor += 2e-5;
    EXPECT_FALSE(losahorm_iguales(l, rl));
    std::string ancho_malo = bl;
    // Offset 10 skips the presence byte, the version and the 8 bytes of the width, and lands on
    // the effective width.
    memcpy(&ancho_malo[10], f64(0.4).data(), 8);   // effective width above the width
    EXPECT_EXIT(lee_de<losahorm_t *>(ancho_malo, [](FILE *f) { return losahorm_lee(f); }), testing::ExitedWithCode(4),
                LECTURA);

    methorm_t *h = methorm_crea(NULL, 0, 2.0);
    // A plain copy on the stack, changed one field at a time; it is not released, unlike `h`.
    methorm_t otro = *h;
    otro.norma = 5;   // the code is not compared
    EXPECT_TRUE(methorm_iguales(h, &otro));
    otro.coef_fluencia += 2e-5;
    EXPECT_FALSE(methorm_iguales(h, &otro));
    // The ratio 2.1e7 / 2.7e6, about 7.78, is multiplied by 1 + 2.0 for creep and gives about
    // 23.33. With zero creep, as in the next line, the bare ratio is left.
    EXPECT_NEAR(methorm_coeficiente_equivalencia(0, 2.0), 2.1e7 * 3.0 / 2.7e6, 1e-9);
    EXPECT_NEAR(methorm_coeficiente_equivalencia(1, 0.0), 7.0, 1e-12);
    const std::string bh = escribe([&](FILE *f) { methorm_graba(h, f); });
    // After the version come the code, the concrete's index and the creep coefficient.
    EXPECT_EQ(bh, "\x01" + b8(0) + u16(1) + u16(0) + f64(2.0));
    methorm_t *rh = lee_de<methorm_t *>(bh, [](FILE *f) { return methorm_lee(f); });
    EXPECT_TRUE(methorm_iguales(h, rh));
    for (const std::string &malo : {"\x01" + b8(0) + u16(2) + u16(0) + f64(2.0),    // not the code in force
                                    "\x01" + b8(0) + u16(1) + u16(2) + f64(2.0),    // no such concrete
                                    "\x01" + b8(0) + u16(1) + u16(0) + f64(5.001),  // creep
                                    "\x01" + b8(1) + u16(1) + u16(0) + f64(2.0)})
        EXPECT_EXIT(lee_de<methorm_t *>(malo, [](FILE *f) { return methorm_lee(f); }), testing::ExitedWithCode(4),
                    LECTURA);
    methorm_t *d = methorm_crea_por_defecto();
    EXPECT_EQ(d->indice, 1);
    EXPECT_EQ(d->coef_fluencia, 0.0);
    DatMater.normaHorm = 3;
    BOOL avisado = CIERTO;
    // The flag is already set, so nothing is shown, yet the record takes code 3 and its concrete
    // goes from index 0 to the default 1.
    EXPECT_EQ(cajas([&] { methorm_actualiza_norma(h, &avisado); }), "");
    EXPECT_EQ(h->norma, 3);
    EXPECT_EQ(h->indice, 1);
    avisado = FALSO;
    EXPECT_THAT(cajas([&] { methorm_actualiza_norma(rh, &avisado); }), testing::MatchesRegex("[^\n]*hormigon[^\n]*\n"));
    EXPECT_EQ(rh->norma, 3);
    // Same order as for the batten plates: the records moved to code 3 are freed first, the global
    // is restored, and then `d`, created under the earlier code, is freed.
    methorm_libera(h);
    methorm_libera(rh);
    DatMater.normaHorm = 1;
    methorm_libera(d);
    losahorm_libera(l);
    losahorm_libera(rl);
}

/* ---------------------------------------------------------------- the small blocks */

// Each block written and read back equal, and every short prefix refused.
TEST(Bloques, SeLeenIgualesYLosCortosSeRechazan)
{
    // Hides the record type behind two functions, so one loop can put five unrelated structures
    // through the same checks. `lee_e_iguala` also frees what it has read.
    struct Caso {
        const char *nombre;
        std::function<std::string()> graba;
        std::function<bool(FILE *)> lee_e_iguala;
    };
    alma_variable_t *a = cantovar_crea(0.2, 0.4);
    separacion_t *s = separvar_crea(0.0, 0.12);
    soldadura_t *w = soldlong_crea(CIERTO);
    platabanda_t *p = plataban_crea(0.008);
    // An automatic link has no distance of its own: the tiny 0.00005 is accepted but stored as
    // exactly 0.0.
    uniongen_t *u = uniongen_crea(UNIONGEN_DISTANCIA_DADA, 0.7), *ua = uniongen_crea(UNIONGEN_AUTOMATICA, 0.00005);
    EXPECT_EQ(ua->distancia_entre_enlaces, 0.0);
    // The lambdas capture the record pointers by reference, so the records must not be freed until
    // the loop below has finished.
    const std::vector<Caso> casos = {
        {"cantovar", [&] { return escribe([&](FILE *f) { cantovar_graba(a, f); }); },
         [&](FILE *f) { alma_variable_t *r = cantovar_lee(f); bool b = cantovar_iguales(a, r); cantovar_libera(r); return b; }},
        {"separvar", [&] { return escribe([&](FILE *f) { separvar_graba(s, f); }); },
         [&](FILE *f) { separacion_t *r = separvar_lee(f); bool b = separvar_iguales(s, r); separvar_libera(r); return b; }},
        {"soldlong", [&] { return escribe([&](FILE *f) { soldlong_graba(w, f); }); },
         [&](FILE *f) { soldadura_t *r = soldlong_lee(f); bool b = soldlong_iguales(w, r); mem_free(r); return b; }},
        {"plataban", [&] { return escribe([&](FILE *f) { plataban_graba(p, f); }); },
         [&](FILE *f) { platabanda_t *r = plataban_lee(f); bool b = plataban_iguales(p, r); plataban_libera(r); return b; }},
        {"uniongen", [&] { return escribe([&](FILE *f) { uniongen_graba(u, f); }); },
         [&](FILE *f) { uniongen_t *r = uniongen_lee(f); bool b = uniongen_iguales(u, r); uniongen_libera(r); return b; }},
    };
    // Keyed by the names used in `casos`. A new case needs an entry here too, because `at` throws
    // for a name it does not find.
    const std::map<std::string, std::string> esperado = {
        {"cantovar", "\x01" + b8(0) + f64(0.2) + f64(0.4)},
        {"separvar", "\x01" + b8(0) + f64(0.0) + f64(0.12)},
        {"soldlong", "\x01" + b8(0) + b8(1)},
        {"plataban", "\x01" + b8(0) + f64(0.008)},
        {"uniongen", "\x01" + b8(0) + u16(2) + f64(0.7)},
    };
    for (const Caso &c : casos) {
        // The checks are shared by all the records, so a failure would not otherwise say which one
        // it belongs to.
        SCOPED_TRACE(c.nombre);
        const std::string b = c.graba();
        EXPECT_EQ(b, esperado.at(c.nombre));
        EXPECT_TRUE(lee_de<bool>(b, c.lee_e_iguala));
        std::string version = b;
        // Byte 1 is the version in all five blocks, and 0 is the only one written here; 1 has to
        // be refused.
        version[1] = 1;
        EXPECT_EXIT(lee_de<bool>(version, c.lee_e_iguala), testing::ExitedWithCode(4), LECTURA);
        for (size_t n = 1; n < b.size(); n++)
            EXPECT_EXIT(lee_de<bool>(b.substr(0, n), c.lee_e_iguala), testing::ExitedWithCode(4), LECTURA) << n;
    }
    // values out of each record's range
    auto rechaza = [](const std::string &b, std::function<void(FILE *)> lee) {
        // The reader is expected to exit, so its result is dropped. The 0 only gives `lee_de` a
        // value to return if the block is wrongly accepted, and the check then fails.
        EXPECT_EXIT(lee_de<int>(b, [&](FILE *f) { lee(f); return 0; }), testing::ExitedWithCode(4), LECTURA);
    };
    rechaza("\x01" + b8(0) + f64(10.5) + f64(0.4), [](FILE *f) { cantovar_lee(f); });
    rechaza("\x01" + b8(0) + f64(-0.1) + f64(0.4), [](FILE *f) { separvar_lee(f); });
    rechaza("\x01" + b8(0) + f64(0.00005), [](FILE *f) { plataban_lee(f); });
    // Three bad links: a kind that does not exist, kind 1 with a distance it may not carry, and
    // kind 2, the given distance, with none.
    rechaza("\x01" + b8(0) + u16(3) + f64(0.0), [](FILE *f) { uniongen_lee(f); });
    rechaza("\x01" + b8(0) + u16(1) + f64(0.5), [](FILE *f) { uniongen_lee(f); });
    rechaza("\x01" + b8(0) + u16(2) + f64(0.0), [](FILE *f) { uniongen_lee(f); });
    // The creator refuses the unknown kind as well, but with its own message instead of the
    // reading error.
    EXPECT_EXIT(uniongen_crea(3, 0), testing::ExitedWithCode(4), "uniongen");
    cantovar_libera(a);
    separvar_libera(s);
    mem_free(w);
    plataban_libera(p);
    uniongen_libera(u);
    uniongen_libera(ua);
}

}  // namespace
