// Tests of extending and shortening a bar grouping across alignments: the
// step of solid and waffle slabs, shrinking to the picked alignment, a
// range left as it was, a bundle alone made a grouping, a short stretch,
// the overlap option, a bar of another grouping removed with that grouping
// left consistent, an alignment that already holds the grouping, the label
// flag of new records, and keeping or dropping the change.
#include "malexten.h"

#include <gtest/gtest.h>

#include "../../../dialog/tests/prueba_guion.h"
#include "convers.h"
#include "defectos.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "genusfon.h"
#include "prueba_informes.h"
#include "prueba_malla_armado.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "textuni.h"
#include "velkmsg.h"

namespace {

class ExtensionAgrupacion : public PruebaMallaArmado {
protected:
    // Grouping key 7 on the given alignments: bars [0.6, 9.4], lines [1, 9],
    // the label on the first.
    std::vector<std::vector<barra_prueba_t>> agrupada(int n, std::initializer_list<int> alins)
    {
        std::vector<std::vector<barra_prueba_t>> a((size_t)n);
        bool primera = true;
        for (int A : alins) {
            barra_prueba_t b{0.6, 9.4, y_de(A)};
            b.clave = 7, b.l0 = 1, b.l1 = 9, b.texto = primera;
            primera = false;
            a[(size_t)A].push_back(b);
        }
        return a;
    }
    // The bundle of alignment A (grouping G) picked and the range changed.
    BOOL extiende(int A, int G, int desde, int hasta, uint8_t solapes = 1, int lado = 1)
    {
        fal_t *l = nullptr;
        fal_t *p = prepara(A, G, &l);
        EXPECT_TRUE(mal_prepara_extension(p, A, lado, 0, 1, &entorno_));
        const BOOL ok = mal_aplica_extension(p, l, 0, 1, desde, hasta, solapes, &entorno_);
        mal_libera_paquete();
        return ok;
    }
    // Alignments holding a bar of grouping G.
    std::vector<int> con_agrupacion(int n, int G)
    {
        std::vector<int> r;
        for (int A = 0; A < n; A++)
            for (const auto &b : barras(A))
                if (b.agru == G) {
                    r.push_back(A);
                    break;
                }
        return r;
    }
};

// Solid slabs take every alignment, waffle slabs every third one.
TEST_F(ExtensionAgrupacion, PasoMacizaYReticular)
{
    for (int tipo : {0, 2}) {
        SCOPED_TRACE(tipo);
        tipo_ = tipo;
        crea(8, agrupada(8, {0, 3}));
        abre();
        ASSERT_TRUE(extiende(3, 1, 0, 6));
        const std::vector<int> esperadas = tipo == 0 ? std::vector<int>{0, 3, 4, 5, 6} : std::vector<int>{0, 3, 6};
        EXPECT_EQ(con_agrupacion(8, 1), esperadas);
        const auto b = barras(6);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_NEAR(b[0].x0, 0.6, 2e-5);   // the overhangs of the picked bundle
        EXPECT_NEAR(b[0].x1, 9.4, 2e-5);
        EXPECT_EQ(b[0].texto, 0);
        fal_cierra_fichero();
        mal_borra_copias(pl_);
    }
}

// The picked alignment nearer the first one moves the first one; shrinking
// to it deletes the bundles before it.  A range left as it was writes
// nothing.
TEST_F(ExtensionAgrupacion, EncogerYSinCambio)
{
    crea(6, agrupada(6, {0, 1, 2, 3, 4, 5}));
    abre();
    const std::string antes = bytes();
    ASSERT_TRUE(extiende(2, 1, 0, 5));
    EXPECT_EQ(bytes(), antes);
    fal_t *l = nullptr;
    fal_t *p = prepara(2, 1, &l);
    ASSERT_TRUE(mal_prepara_extension(p, 2, 1, 0, 1, &entorno_));
    EXPECT_EQ(modpaq->porDesde, 1);
    EXPECT_EQ(modpaq->desdeAlin, 0);
    EXPECT_EQ(modpaq->hastaAlin, 5);
    ASSERT_TRUE(mal_aplica_extension(p, l, 0, 1, 2, modpaq->hastaAlin, 1, &entorno_));
    EXPECT_EQ(con_agrupacion(6, 1), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(barras(0).empty());
}

// A bundle alone becomes grouping count + 1 with the next free key, then
// is repeated.
TEST_F(ExtensionAgrupacion, PaqueteSoloHaceAgrupacion)
{
    auto a = agrupada(6, {4, 5});
    a[1].push_back({2, 7, y_de(1)});
    crea(6, a);
    abre();
    ASSERT_TRUE(extiende(1, 0, 1, 3));
    EXPECT_EQ(con_agrupacion(6, 2), (std::vector<int>{1, 2, 3}));
    fal_t *g = nullptr;
    int miembros = 0, c1 = 0;
    ASSERT_TRUE(fal_lee_agrupacion(2, 'H', 'I', &g, &miembros, &c1, nullptr));
    EXPECT_EQ(miembros, 3);
    EXPECT_EQ(c1, 8);
    for (fal_t *f = g; f; f = f->sig) {
        EXPECT_NEAR(f->xgi, 2, 2e-5);
        EXPECT_NEAR(f->xgd, 7, 2e-5);
    }
    fal_libera_barras(g);
    EXPECT_EQ(con_agrupacion(6, 1), (std::vector<int>{4, 5}));
}

// A stretch shorter than the bundle: the new bar stops 2 cm inside it with
// the depth less 6 cm as hook.
TEST_F(ExtensionAgrupacion, TramoCorto)
{
    crea(3, agrupada(3, {0}));
    tramos_[1].fin.x = 5;
    abre();
    ASSERT_TRUE(extiende(0, 1, 0, 1));
    const auto b = barras(1);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0].x1, 4.98, 2e-5);
    EXPECT_FLOAT_EQ((float)b[0].pD, 0.19f);
    EXPECT_FLOAT_EQ((float)b[0].pI, 0.0f);
}

// An ungrouped bar that the new bundle overlaps partly goes with the
// option 1 and stays with 0; one it contains goes with both.
TEST_F(ExtensionAgrupacion, OpcionDeSolapes)
{
    for (uint8_t solapes : {1, 0}) {
        SCOPED_TRACE(solapes);
        auto a = agrupada(3, {0});
        a[1] = {{2, 4, y_de(1)}, {6, 9.9, y_de(1)}};
        crea(3, a);
        abre();
        ASSERT_TRUE(extiende(0, 1, 0, 1, solapes));
        const auto b = barras(1);
        ASSERT_EQ(b.size(), solapes ? 1u : 2u);
        EXPECT_EQ(b[0].agru, 1);
        if (!solapes) {
            EXPECT_NEAR(b[1].x0, 6, 2e-5);
        }
        fal_cierra_fichero();
        mal_borra_copias(pl_);
    }
}

// The bars of grouping 2 (alignments 2..4, label on 3) that the extension
// of grouping 1 over 2 and 3 covers go; grouping 2 keeps alignment 4 and
// its label moves there.  Grouping 1 keeps its one label.
TEST_F(ExtensionAgrupacion, OtraAgrupacionQuedaCoherente)
{
    auto a = agrupada(5, {0, 1});
    for (int A : {2, 3, 4}) {
        barra_prueba_t b{0.5, 9.5, y_de(A)};
        b.clave = 9, b.l0 = 1, b.l1 = 9, b.texto = A == 3;
        a[(size_t)A].push_back(b);
    }
    crea(5, a);
    abre();
    ASSERT_TRUE(extiende(1, 1, 0, 3));
    EXPECT_EQ(con_agrupacion(5, 1), (std::vector<int>{0, 1, 2, 3}));
    fal_t *g = nullptr;
    int miembros = 0;
    ASSERT_TRUE(fal_lee_agrupacion(2, 'H', 'I', &g, &miembros, nullptr, nullptr));
    ASSERT_EQ(miembros, 1);
    EXPECT_EQ(g->nAgrupacion, 4);
    EXPECT_EQ(g->con_texto, 1);
    fal_libera_barras(g);
    ASSERT_TRUE(fal_lee_agrupacion(1, 'H', 'I', &g, &miembros, nullptr, nullptr));
    int rotuladas = 0;
    for (fal_t *f = g; f; f = f->sig) rotuladas += f->con_texto;
    EXPECT_EQ(rotuladas, 1);
    fal_libera_barras(g);
}

// An alignment in the added range that already holds the grouping is
// reported and left as it is; the others are added.
TEST_F(ExtensionAgrupacion, AlineacionConLaAgrupacionSeOmite)
{
    crea(5, agrupada(5, {0, 1, 3}));
    abre();
    const auto antes = barras(3);
    fal_t *l = nullptr;
    fal_t *p = prepara(1, 1, &l);
    ASSERT_TRUE(mal_prepara_extension(p, 1, 1, 0, 1, &entorno_));
    modpaq->hastaAlin = 1;   // as a grouping line that the file no longer matches
    modpaq->porDesde = 0;
    const auto cajas = prueba_informes([&] { mal_aplica_extension(p, l, 0, 1, 0, 4, 1, &entorno_); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("borrar || (!borrar && !misma)"), std::string::npos);
    EXPECT_EQ(barras(3).size(), antes.size());
    EXPECT_EQ(con_agrupacion(5, 1), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ExtensionAgrupacion, GuardarYDescartar)
{
    crea(4, agrupada(4, {0, 1}));
    guarda_y_descarta([&] { ASSERT_TRUE(extiende(1, 1, 0, 3)); });
    reabre();
    EXPECT_EQ(con_agrupacion(4, 1), (std::vector<int>{0, 1, 2, 3}));
}

/* ---------------------------------------------------------------- dialog 294 */

class DialogoExtension : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    GuionPrueba guion_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        prueba_instala_fuentes(unidad.actual());
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        conv_carga_textos();
        res_InicRecursos("/usr/VELK/BRALDEN/UNIDIR", 1);
        mal_extension_solapes = 1;
    }
    void TearDown() override
    {
        guion_.quita();
        res_ReiniciaModulo();
        conv_libera_textos();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        gen_Termina();
        mal_extension_solapes = 1;
        PruebaPlanta::TearDown();
    }
    BOOL ejecuta(std::vector<GuionPrueba::paso_t> pasos)
    {
        guion_.instala(bucle_GetHWND());
        for (auto &p : pasos) guion_.paso(std::move(p));
        const BOOL r = mal_dialogo_extension();
        guion_.quita();
        return r;
    }
    // The texts of the running dialog's static items.
    static std::string textos()
    {
        std::string r;
        for (qitem it = dlg_GetDlogPtr()->primerItem; it != nullptr; it = it->siguiente) {
            if (it->text != nullptr) r += it->text;
            if (const char *t = di_TextoDeItem(it)) r += t;
            r += "|";
        }
        return r;
    }
};

// The check unmarked and accepted takes option 0 and marks the job's
// defaults changed; the notes show their texts; a cancel keeps the option.
TEST_F(DialogoExtension, OpcionYNotas)
{
    std::string nota1, nota2;
    EXPECT_TRUE(ejecuta({[] { GuionPrueba::clic_id(0); }, [] { GuionPrueba::clic_id(1); },
                         [&] { nota1 = textos(), dlg_TerminaDlog(1); }, [] { GuionPrueba::clic_id(2); },
                         [&] { nota2 = textos(), dlg_TerminaDlog(1); }, [] { GuionPrueba::clic_id(3); }}));
    EXPECT_EQ(mal_extension_solapes, 0);
    EXPECT_TRUE(def_cambiado());
    EXPECT_NE(nota1.find("aunque sea solo en parte"), std::string::npos) << nota1;
    EXPECT_NE(nota2.find("contiene enteras"), std::string::npos) << nota2;
    EXPECT_FALSE(ejecuta({[] { GuionPrueba::clic_id(0); }, [] { GuionPrueba::clic_id(4); }}));
    EXPECT_EQ(mal_extension_solapes, 0);
}

}  // namespace
