// The steel profiles of the steel columns: equal members summed, lengths to
// the centimetre, weights to the kilogram by hand (7.85 t/m3), cold-formed
// and rolled members apart, and the floor's profiles weighing what the
// column measurement weighs for them.
#include "dibcpuprf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "datmater.h"
#include "descapa.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
#include "vplan_primitivas.h"
#include "defperf.h"
#include "dibcpumed.h"
#include "obramat.h"
#include "obtramo.h"
#include "piezas.h"
#include "planos.h"
#include "prueba_miembro.h"
#include "prueba_obra.h"
#include "prueba_pilares_dibujo.h"
#include "pzmetopr.h"
#include "tablas.h"

namespace {

miembro_metalico_t *barra_cuadrada(double lado)
{
    descpiez_t *p = prueba_pieza_cuadrada(lado);
    miembro_metalico_t *m = pzmetstr_copia(descpiez_piezamet(p), NULL);
    descpiez_libera(p, NULL);
    return m;
}

TEST(PerfilesPilares, MiembrosIgualesSumanSuLongitudYPesanAMano)
{
    miembro_metalico_t *a = barra_cuadrada(0.20), *b = barra_cuadrada(0.20), *c = barra_cuadrada(0.10);
    dibcpu_lista_perfiles_t l{};
    // 2 x 3.004 -> 2 x 3.00, then 2.996 -> 3.00: 9.00 m of the 0.20 bar;
    // 3.2 m of the 0.10 bar.
    dibcpu_acumula_perfil(a, 3.004, 2, &l, NULL);
    dibcpu_acumula_perfil(c, 3.2, 1, &l, NULL);
    dibcpu_acumula_perfil(b, 2.996, 1, &l, NULL);
    ASSERT_EQ(l.numero, 2u);
    EXPECT_NEAR(l.perfil[0].longitud, 9.00, 1e-12);
    EXPECT_NEAR(l.perfil[1].longitud, 3.20, 1e-12);
    // The list holds copies: the callers' members may go.
    pzmetstr_libera(a);
    pzmetstr_libera(b);
    pzmetstr_libera(c);
    EXPECT_NEAR(dibcpu_area_miembro(l.perfil[0].pieza, NULL), 0.04, 1e-12);
    // 9.00 x 0.04 x 7.85 t = 2.826 t; 3.20 x 0.01 x 7.85 = 0.2512 t.
    EXPECT_EQ(dibcpu_peso_perfil(l.perfil[0].pieza, NULL, l.perfil[0].longitud), 2826.0);
    EXPECT_EQ(dibcpu_peso_perfil(l.perfil[1].pieza, NULL, l.perfil[1].longitud), 251.0);
    EXPECT_EQ(dibcpu_peso_lista_perfiles(&l, NULL), 2826.0 + 251.0);
    dibcpu_libera_lista_perfiles(&l);
    EXPECT_EQ(l.numero, 0u);
    EXPECT_EQ(l.perfil, nullptr);
    EXPECT_EQ(dibcpu_peso_lista_perfiles(&l, NULL), 0.0);
}

// The profile table read back from its plot file.
class TablaPerfiles : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        capa_registra_servicios();
        dibsecc_opciones(&opc, 1.0 / 50.0, 1.0);
    }
    void TearDown() override
    {
        dibcpu_libera_lista_perfiles(&l);
        dibsecc_libera_opciones(&opc);
        PruebaObra::TearDown();
    }
    void anyade(double lado, double longitud)
    {
        miembro_metalico_t *m = barra_cuadrada(lado);
        dibcpu_acumula_perfil(m, longitud, 1, &l, NULL);
        pzmetstr_libera(m);
    }
    prueba_fpl_t dibuja(double *ancho, double *alto)
    {
        dibsecc_reinicia_capas(&opc);
        vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PERFILES.FPL");
        EXPECT_NE(s, nullptr);
        if (s != nullptr) {
            dibcpu_tabla_perfiles(s, &opc, "S275", &l, NULL, ancho, alto);
            vplan_cierra_salida(s);
        }
        return prueba_lee_fpl("/usr/VELK/PERFILES.FPL");
    }
    static const prueba_texto_fpl_t *texto(const prueba_fpl_t &r, const std::string &t)
    {
        for (const auto &x : r.textos)
            if (x.texto == t) return &x;
        return nullptr;
    }
    opcDib_t opc{};
    dibcpu_lista_perfiles_t l{};
};

TEST_F(TablaPerfiles, DosPerfilesConFilaDeTotal)
{
    anyade(0.20, 9.00);
    anyade(0.10, 3.20);
    double W = 0.0, A = 0.0;
    const prueba_fpl_t r = dibuja(&W, &A);
    const double h = opc.alto_tabla, m = 0.002;
    // Two rows: body E = 3 x 1.2 h + 2 m, whole H = 5 x 1.2 h + 3 m, total
    // row T = m + 1.2 h; height H + T.
    const double E = 3 * 1.2 * h + 2 * m, T = m + 1.2 * h;
    EXPECT_NEAR(A, 6 * 1.2 * h + 4 * m, 1e-12);
    EXPECT_GT(W, 0.0);
    // 2826 + 251 kg by hand (9.00 x 0.04 and 3.20 x 0.01 m3 at 7.85 t/m3).
    for (const char *t : {"9.00", "2826", "3.20", "251", "3077", "Acero: S275", "Total:"})
        EXPECT_NE(texto(r, t), nullptr) << t;
    EXPECT_NE(texto(r, "Perfil"), nullptr);
    for (const auto &x : r.textos) EXPECT_EQ(x.texto.find('#'), std::string::npos) << x.texto;
    const prueba_texto_fpl_t *fila0 = texto(r, "2826"), *fila1 = texto(r, "251"), *tot = texto(r, "3077");
    ASSERT_TRUE(fila0 != nullptr && fila1 != nullptr && tot != nullptr);
    EXPECT_NEAR(fila0->y, T + E - 1.5 * m - 1.8 * h, 1e-12);
    EXPECT_NEAR(fila1->y, T + E - 1.5 * m - 3.0 * h, 1e-12);
    EXPECT_NEAR(tot->y, T / 2.0, 1e-12);
    // The outer frame reaches the table's top; a line closes the total row.
    int en_cero = 0, arriba = 0;
    for (const auto &x : r.lineas) {
        if (std::fabs(x[1]) < 1e-12 && std::fabs(x[3]) < 1e-12) en_cero++;
        if (std::fabs(x[1] - A) < 1e-12 && std::fabs(x[3] - A) < 1e-12) arriba++;
    }
    EXPECT_EQ(en_cero, 1);
    EXPECT_EQ(arriba, 1);
}

TEST_F(TablaPerfiles, UnPerfilSinFilaDeTotalYListaVaciaSinTabla)
{
    anyade(0.20, 9.00);
    double W = 0.0, A = 0.0;
    prueba_fpl_t r = dibuja(&W, &A);
    const double h = opc.alto_tabla, m = 0.002;
    EXPECT_NEAR(A, 4 * 1.2 * h + 3 * m, 1e-12);
    EXPECT_NE(texto(r, "2826"), nullptr);
    EXPECT_EQ(texto(r, "Total:"), nullptr);
    for (const auto &x : r.textos) EXPECT_GE(x.y, 0.0) << x.texto;
    dibcpu_libera_lista_perfiles(&l);
    r = dibuja(&W, &A);
    EXPECT_EQ(W, 0.0);
    EXPECT_EQ(A, 0.0);
    EXPECT_TRUE(r.lineas.empty());
    EXPECT_TRUE(r.textos.empty());
}

// Two columns P1 and P4 of four 3 m floors, designed in concrete, then
// turned into steel columns.
class PerfilesDeLaObra : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        for (int g = 0; g < 4; g++) prueba_grupo_de_plantas(&o, 1);
        prueba_pilar_en_grupos(&o, "P1", 0, 4, 0.0, 0.0);
        prueba_pilar_en_grupos(&o, "P4", 0, 4, 5.0, 0.0);
        for (uint16_t i = 0; i < 2; i++) {
            prueba_dib_zonas(&o, i);
            prueba_dib_seccion_rect(&o, i, 0.40, 0.40);
            prueba_dib_resultados_rect(&o, i, prueba_dib_armado_p1(), CIERTO);
        }
        o.con_resultados = CIERTO;
        const lstmedpl_servicios_t s = dibcpumed_servicios();
        lstmedpl_registra_servicios(&s);
    }
    void TearDown() override
    {
        lstmedpl_registra_servicios(NULL);
        obra_libera_resultados_pilares_y_pantallas(&o);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // Column i steel over all its floors, piece by piece from crea().
    template <typename F> void en_acero(uint16_t i, F crea)
    {
        pilar_t *p = &o.pilar[i];
        for (uint16_t f = 0; f < p->numPlantas; f++) {
            descpiez_libera(p->planta[f].pieza, NULL);
            p->planta[f].pieza = crea();
        }
        // A steel result keeps no tie arrangement.
        for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
            tramo_result_t *r = obtramo_resultado(p, t);
            tabla_libera_disp_cercos(r->rr.disp_cercos);
            r->rr.disp_cercos = NULL;
            r->tipoPil = DESCPIEZ_METALICA;
        }
    }
    double peso_perfiles_listado()
    {
        lstmedpl_planta_t *r = lstmedpl_resumen_plantas(&o, BATCH_COMPONER);
        double total = 0.0;
        if (r != NULL)
            for (uint16_t p = 0; p < o.numPlantas; p++) total += r[p].peso_perfiles;
        mem_free(r);
        return total;
    }
    obra_t o{};
};

TEST_F(PerfilesDeLaObra, TiposDePilaresPresentes)
{
    // Concrete P1 and P4, then P4 a cold-formed tube and P1 a rolled bar.
    struct caso_t {
        BOOL h, c, l;
    };
    auto tipos = [&](uint16_t planta) {
        uint16_t num = 0;
        pildib_grupo_t *grupos = NULL;
        dibcpumed_agrupa(&num, &grupos, &o, 1, o.numPlantas, BATCH_COMPONER);
        caso_t r{};
        dibcpu_tipos_de_pilares(&o, num, grupos, planta, &r.h, &r.c, &r.l);
        dibcpumed_libera_grupos(num, grupos);
        return r;
    };
    caso_t r = tipos(65535);
    EXPECT_TRUE(r.h && !r.c && !r.l);
    r = tipos((uint16_t)(o.numPlantas - 1));   // no group ends below the top
    EXPECT_TRUE(!r.h && !r.c && !r.l);
    const uint16_t serie = prueba_anyade_serie_por_defecto(&o.datosRes.series_perfiles,
                                                           DEFPERF_TUBO_RECTANGULAR_CONFORMADO, "TRC");
    en_acero(1, [&] { return prueba_pieza_acero(o.datosRes.series_perfiles, serie, 0); });
    r = tipos(o.numPlantas);
    EXPECT_TRUE(r.h && r.c && !r.l);
    en_acero(0, [] { return prueba_pieza_cuadrada(0.20); });
    r = tipos(o.numPlantas);
    EXPECT_TRUE(!r.h && r.c && r.l);
}

TEST_F(PerfilesDeLaObra, AceroLaminadoPesaComoEnLaMedicion)
{
    for (uint16_t i = 0; i < 2; i++) en_acero(i, [] { return prueba_pieza_cuadrada(0.20); });
    uint16_t num = 0;
    pildib_grupo_t *grupos = NULL;
    dibcpumed_agrupa(&num, &grupos, &o, 1, o.numPlantas, BATCH_COMPONER);
    dibcpu_lista_perfiles_t conf{}, lam{};
    dibcpu_perfiles_pilares(&o, num, grupos, 65535, &conf, &lam);
    // Each column's stretch runs from 0 to under the top slab, 12.00 - 0.30
    // = 11.70 m of the 0.20 bar: 23.40 x 0.04 x 7.85 t = 7.3476 t, 7348 kg.
    EXPECT_EQ(conf.numero, 0u);
    ASSERT_EQ(lam.numero, 1u);
    EXPECT_NEAR(lam.perfil[0].longitud, 23.40, 1e-9);
    EXPECT_EQ(dibcpu_peso_lista_perfiles(&lam, o.datosRes.series_perfiles), 7348.0);
    // The column measurement weighs the same profiles, no longer 0.
    EXPECT_EQ(peso_perfiles_listado(), 7348.0);
    // A floor's lists hold only the groups ending there: the top floor all,
    // the floor below none.
    dibcpu_perfiles_pilares(&o, num, grupos, o.numPlantas, &conf, &lam);
    EXPECT_EQ(lam.numero, 1u);
    dibcpu_perfiles_pilares(&o, num, grupos, (uint16_t)(o.numPlantas - 1), &conf, &lam);
    EXPECT_EQ(lam.numero + conf.numero, 0u);
    dibcpu_libera_lista_perfiles(&conf);
    dibcpu_libera_lista_perfiles(&lam);
    dibcpumed_libera_grupos(num, grupos);
}

TEST_F(PerfilesDeLaObra, ConformadoYLaminadoApartePeroEnElMismoTotal)
{
    uint16_t serie = prueba_anyade_serie_por_defecto(&o.datosRes.series_perfiles, DEFPERF_TUBO_RECTANGULAR_CONFORMADO,
                                                     "TRC");
    en_acero(0, [] { return prueba_pieza_cuadrada(0.20); });
    en_acero(1, [&] { return prueba_pieza_acero(o.datosRes.series_perfiles, serie, 0); });
    uint16_t num = 0;
    pildib_grupo_t *grupos = NULL;
    dibcpumed_agrupa(&num, &grupos, &o, 1, o.numPlantas, BATCH_COMPONER);
    dibcpu_lista_perfiles_t conf{}, lam{};
    dibcpu_perfiles_pilares(&o, num, grupos, 65535, &conf, &lam);
    ASSERT_EQ(conf.numero, 1u);
    ASSERT_EQ(lam.numero, 1u);
    EXPECT_EQ(pzmetopr_tipo_material(conf.perfil[0].pieza), DATMATER_CONFORMADO);
    EXPECT_NEAR(conf.perfil[0].longitud, 11.70, 1e-9);
    EXPECT_NEAR(lam.perfil[0].longitud, 11.70, 1e-9);
    // 11.70 x 0.04 x 7.85 t = 3.6738 t.
    EXPECT_EQ(dibcpu_peso_lista_perfiles(&lam, o.datosRes.series_perfiles), 3674.0);
    // The tube: 11.70 m of its area at 7.85 t/m3, whatever its profile holds.
    const double a = dibcpu_area_miembro(conf.perfil[0].pieza, o.datosRes.series_perfiles);
    EXPECT_GT(a, 0.0);
    const double tubo = std::floor(11.70 * 10.0 * a * 100.0 * 7.85 + 0.5);
    EXPECT_EQ(dibcpu_peso_lista_perfiles(&conf, o.datosRes.series_perfiles), tubo);
    EXPECT_EQ(peso_perfiles_listado(), 3674.0 + tubo);
    dibcpu_libera_lista_perfiles(&conf);
    dibcpu_libera_lista_perfiles(&lam);
    dibcpumed_libera_grupos(num, grupos);
}

}   // namespace
