// Queries and small changes of steel members: the material family, the
// constant and plain sections along a member, the code updates that warn
// once a pass, another profile of the series and the profiles in order of
// weight.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "cantovar.h"
#include "cartela.h"
#include "datmater.h"
#include "defperf.h"
#include "descperf.h"
#include "methorm.h"
#include "plat_caja.h"
#include "plataban.h"
#include "presilla.h"
#include "prueba_informes.h"
#include "prueba_miembros.h"
#include "pzmetcal.h"
#include "pzmetdef.h"
#include "pzmetopr.h"
#include "rigalma.h"
#include "separvar.h"
#include "soldlong.h"
#include "uniongen.h"

namespace {

class OperacionesMiembro : public PruebaArranque {
protected:
    MaterialesMiembro materiales_;
    static int cajas(const std::function<void()> &llamada)
    {
        const int antes = plat_caja_num_mostradas();
        llamada();
        return plat_caja_num_mostradas() - antes;
    }
};

// A series of type tipo whose profiles carry the data given (the defaults
// computed where the type has them).
array_t *serie_de(uint16_t tipo, const std::vector<std::vector<double>> &perfiles)
{
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    serie_t *s = serperf_crea("S", "", tipo);
    for (size_t i = 0; i < perfiles.size(); i++) {
        array_t *d = NULL, *f = NULL;
        perdefec_perfil_por_defecto(tipo, &d, &f);
        for (size_t k = 0; k < perfiles[i].size(); k++) arr_SetDouble(d, (uint32_t)k, perfiles[i][k]);
        const std::string nombre = "P" + std::to_string(i);
        if (defperf_tiene_datos_definibles_por_defecto(tipo)) serperf_anyade_perfil_por_defecto(s, nombre.c_str(), d);
        else serperf_anyade_perfil(s, nombre.c_str(), d, f);
        arr_Destruir(d);
        arr_Destruir(f);
    }
    arr_AnyadirPuntero(series, s);
    return series;
}

// The web-stiffener record where the pair carries one (built-up sections).
rigidizadores_t *rigidizadores(uint16_t tipo, uint16_t tm)
{
    BOOL r = FALSO;
    pzmetdef_atributos(tipo, tm, NULL, NULL, NULL, NULL, &r, NULL, NULL, NULL, NULL, NULL, NULL);
    return r ? rigalma_crea(FALSO, 0) : NULL;
}

std::vector<uint16_t> indices(array_t *a)
{
    std::vector<uint16_t> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) v.push_back(arr_GetUShort(a, i));
    arr_Destruir(a);
    return v;
}

TEST_F(OperacionesMiembro, FamiliaYDatoDelPerfil)
{
    const struct {
        uint16_t tipo;
        int familia;
    } casos[] = {{DEFPERF_DOBLETE_LAMINADA, DATMATER_LAMINADO},
                 {DEFPERF_DOBLETE_ARMADA, DATMATER_ARMADO},
                 {DEFPERF_CANAL_SIMPLE_CONFORMADO, DATMATER_CONFORMADO},
                 {DEFPERF_TUBO_CIRCULAR_CONFORMADO, DATMATER_CONFORMADO}};
    for (const auto &k : casos) {
        SeriesMiembro s({{k.tipo, "P"}});
        BOOL rigid = FALSO;
        pzmetdef_atributos(k.tipo, PIEZAMET_SIMPLE, NULL, NULL, NULL, NULL, &rigid, NULL, NULL, NULL, NULL, NULL, NULL);
        miembro_metalico_t *m = pzmetstr_crea_de_series(PIEZAMET_SIMPLE, s.a, 0, 0, NULL, NULL, NULL,
                                                        rigid ? rigalma_crea(FALSO, 0) : NULL, NULL, NULL, NULL, NULL,
                                                        NULL, NULL);
        EXPECT_EQ(pzmetopr_tipo_material(m), k.familia) << k.tipo;
        array_t *d = datos_por_defecto(k.tipo);
        const int kind = defperf_tipo_dato_real_indice(k.tipo, 0);
        EXPECT_DOUBLE_EQ(pzmetopr_dato_real(m, s.a, kind), arr_GetDouble(d, 0)) << k.tipo;
        arr_Destruir(d);
        pzmetstr_libera(m);
    }
}

TEST_F(OperacionesMiembro, SeccionConstanteYSeccionDePerfil)
{
    SeriesMiembro tivs({{DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, "TIVS"}});
    const struct {
        double inicial, final;
        BOOL constante;
    } cantos[] = {{0.2, 0.2, CIERTO}, {0.2, 0.20009, CIERTO}, {0.2, 0.3, FALSO}};
    for (const auto &k : cantos) {
        miembro_metalico_t *m = pzmetstr_crea_de_series(
            PIEZAMET_SIMPLE, tivs.a, 0, 0, NULL, cantovar_crea(k.inicial, k.final), NULL,
            rigidizadores(DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, PIEZAMET_SIMPLE), NULL, NULL, NULL, NULL, NULL, NULL);
        EXPECT_EQ(pzmetopr_seccion_constante(m), k.constante) << k.final;
        EXPECT_EQ(pzmetopr_seccion_de_perfil_en_posicion(m, 3.0, 1.5), k.constante) << k.final;
        pzmetstr_libera(m);
    }
    // a haunch of 1 m at the top of the start of a 5 m member
    SeriesMiembro ipe({{DEFPERF_DOBLETE_LAMINADA, "IPE"}});
    const double L = 5.0;
    miembro_metalico_t *h = pzmetstr_crea_de_series(PIEZAMET_SIMPLE_CON_CARTELAS, ipe.a, 0, 0,
                                                    cartela_crea(1, 1.0, 0, 0, 0, 0, 0, 0, &L), NULL, NULL, NULL,
                                                    NULL, NULL, NULL, NULL, NULL, NULL);
    EXPECT_FALSE(pzmetopr_seccion_constante(h));
    const struct {
        double x;
        BOOL de_perfil;
    } posiciones[] = {{0.0, FALSO}, {1.0, FALSO}, {1.000005, FALSO}, {1.1, CIERTO}, {4.9, CIERTO}};
    for (const auto &k : posiciones) EXPECT_EQ(pzmetopr_seccion_de_perfil_en_posicion(h, L, k.x), k.de_perfil) << k.x;
    EXPECT_EXIT(pzmetopr_seccion_de_perfil_en_posicion(h, L, 5.001), testing::ExitedWithCode(4),
                "posicion < longitud_pieza \\+ .0001");
    EXPECT_EXIT(pzmetopr_seccion_de_perfil_en_posicion(h, 0.0, 0.0), testing::ExitedWithCode(4),
                "longitud_pieza > .00001");
    pzmetstr_libera(h);
}

TEST_F(OperacionesMiembro, LosPerfilesPorPesoGuardanElOrdenDeLosIguales)
{
    // built-up I (h, b, e, e1): 3 and 5 weigh the same
    array_t *series = serie_de(DEFPERF_DOBLETE_ARMADA, {{0.3, 0.15, 0.008, 0.012},
                                                        {0.2, 0.1, 0.006, 0.01},
                                                        {0.4, 0.2, 0.01, 0.016},
                                                        {0.25, 0.12, 0.007, 0.011},
                                                        {0.15, 0.08, 0.005, 0.008},
                                                        {0.25, 0.12, 0.007, 0.011}});
    miembro_metalico_t *m = pzmetstr_crea_de_series(PIEZAMET_SIMPLE, series, 0, 5, NULL, NULL, NULL,
                                                    rigalma_crea(FALSO, 0), NULL, NULL, NULL, NULL, NULL, NULL);
    EXPECT_EQ(indices(pzmetopr_perfiles_por_peso(m, series, CIERTO)), (std::vector<uint16_t>{4, 1, 3, 5, 0, 2}));
    EXPECT_EQ(indices(pzmetopr_perfiles_por_peso(m, series, FALSO)), (std::vector<uint16_t>{5, 0, 2}));
    // another profile of the series: the member's copy on it
    miembro_metalico_t *otro = pzmetopr_pieza_con_perfil(m, series, 2);
    ASSERT_NE(otro, nullptr);
    EXPECT_EQ(otro->perfil->indice_perfil, 2);
    EXPECT_EQ(m->perfil->indice_perfil, 5);
    EXPECT_NEAR(pzmetcal_peso(otro, series, NULL, 0.0, FALSO),
                7.85 * (2 * 0.2 * 0.016 + (0.4 - 2 * 0.016) * 0.01), 1e-12);
    pzmetstr_libera(otro);
    pzmetstr_libera(m);
    serperf_libera_series(&series);
}

TEST_F(OperacionesMiembro, UnPerfilDondeNoCabenLasPlatabandasQuedaFuera)
{
    // a box of two channels with 30 mm plates: the 60 mm deep channel
    // allows at most 0.4 x 60 = 24 mm
    array_t *series = serie_de(DEFPERF_CANAL_LAMINADA, {{0.12, 0.055, 0.007, 0.009},
                                                        {0.06, 0.03, 0.006, 0.006},
                                                        {0.16, 0.065, 0.0075, 0.0105}});
    miembro_metalico_t *m = pzmetstr_crea_de_series(PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, series, 0, 0, NULL, NULL,
                                                    separvar_crea(0.05, 0.05), NULL, soldlong_crea(CIERTO),
                                                    plataban_crea(0.03), NULL, NULL, NULL, NULL);
    EXPECT_EQ(pzmetopr_pieza_con_perfil(m, series, 1), nullptr);
    EXPECT_EQ(indices(pzmetopr_perfiles_por_peso(m, series, CIERTO)), (std::vector<uint16_t>{0, 2}));
    pzmetstr_libera(m);
    serperf_libera_series(&series);
}

TEST_F(OperacionesMiembro, LosCambiosDeNormaAvisanUnaVezPorPasada)
{
    SeriesMiembro upn({{DEFPERF_CANAL_LAMINADA, "UPN"}});
    auto con_presillas = [&] {
        return pzmetstr_crea_de_series(PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, upn.a, 0, 0, NULL, NULL,
                                       separvar_crea(0.1, 0.1), NULL, NULL, NULL, NULL,
                                       presilla_crea(PRESILLA_GENERICA, USHRT_MAX, CIERTO, 0, 0), NULL, NULL);
    };
    miembro_metalico_t *a = con_presillas(), *b = con_presillas();
    DatMater.normaAceroLam = 2;
    BOOL avisado = FALSO;
    EXPECT_EQ(cajas([&] {
                  pzmetopr_actualiza_norma_acero(a, &avisado);
                  pzmetopr_actualiza_norma_acero(b, &avisado);
              }),
              1);
    EXPECT_EQ(a->presillas->norma, 2);
    EXPECT_EQ(b->presillas->indice_acero, DatMater.acero_laminado_defecto);
    // a member without batten plates or concrete is left alone
    SeriesMiembro ipe({{DEFPERF_DOBLETE_LAMINADA, "IPE"}});
    miembro_metalico_t *c = pzmetstr_crea_de_series(PIEZAMET_SIMPLE, ipe.a, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL,
                                                    NULL, NULL, NULL, NULL);
    avisado = FALSO;
    EXPECT_EQ(cajas([&] {
                  pzmetopr_actualiza_norma_acero(c, &avisado);
                  pzmetopr_actualiza_norma_hormigon(c, &avisado);
              }),
              0);
    EXPECT_FALSE(avisado);
    pzmetstr_libera(a);
    pzmetstr_libera(b);
    pzmetstr_libera(c);
    DatMater.normaAceroLam = 1;
}

}  // namespace
