// The slab reinforcement step run as the pipeline driver runs it, on a
// small job of the test writers with the installed materials: the ends 0,
// 1 and 4 with the reason the frame leaves in VESTRIN.ERR, the run's files
// taken in on 0 only, and a refused run leaving every file as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "fal.h"
#include "lbarras.h"
#include "obrafich.h"
#include "prueba_obra_armado.h"
#include "prueba_sesion.h"

namespace {

class Vestrin : public PruebaObraArmado {
protected:
    void SetUp() override
    {
        PruebaObraArmado::SetUp();
        ASSERT_FALSE(unidad.copia_config(VELK_UNIDAD_CONSTRUIDA));
        obra_graba_ultima_obra(PRUEBA_OBRA_ARMADO, CIERTO, FALSO);
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/ARMPREDE.TMP"), prueba_armprede({{0, {}}}));
    }
    struct corrida_t {
        int codigo;
        std::string motivo;   // VESTRIN.ERR
    };
    corrida_t corre(const std::string &lista, const std::vector<std::string> &opciones = {})
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/ARMMALL.TMP"), lista);
        std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/VESTRIN.ERR"));
        EntornoPrueba entorno("VELKTEST", "1");
        const ResultadoSesion r = prueba_ejecuta_programa(unidad, VESTRIN_PROGRAMA, opciones, {"usr/VELK/TEMPORAL/VESTRIN.ERR"});
        auto e = r.ficheros.find("usr/VELK/TEMPORAL/VESTRIN.ERR");
        return {r.codigo, e != r.ficheros.end() ? e->second : std::string()};
    }
};

TEST_F(Vestrin, ArmaLaObraYTomaSusFicherosAlTerminarBien)
{
    const std::string cua = UnidadPrueba::lee(en_tmp("LS.cua"));
    const corrida_t c = corre(lista_, {"/S"});
    ASSERT_EQ(c.codigo, 0) << c.motivo;
    EXPECT_NE(UnidadPrueba::lee(en_tmp("LS.cua")), cua);   // node 1 and 2 designed
    EXPECT_TRUE(std::filesystem::exists(en_tmp("LS.ley")));
    EXPECT_TRUE(std::filesystem::exists(en_tmp("MA000.AG")));
    EXPECT_TRUE(std::filesystem::exists(unidad.en("OBRAS/ARMA.RES/MA001.ALO")));
    EXPECT_TRUE(lc_comprueba_version_ls(PRUEBA_OBRA_ARMADO, 10));
    // no temporary of the set is left
    for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en("OBRAS")))
        EXPECT_EQ(e.path().extension().string().rfind(".~", 0), std::string::npos) << e.path();
}

TEST_F(Vestrin, RechazosConSuCodigoYSuMotivo)
{
    const auto antes = ficheros();
    prueba_malla_lista_t reti = malla();
    reti.tipo = 'R';
    const corrida_t c = corre(cabecera_lista(0) + "1\r\n" + prueba_bloque_malla(reti) + "FIN\r\n");
    EXPECT_EQ(c.codigo, 4);
    EXPECT_NE(c.motivo.find("tipo de malla 'R'; en LS.ali es 'L'"), std::string::npos) << c.motivo;
    EXPECT_EQ(ficheros(), antes);
    // A re-reinforcement without a stamp: 1, nothing changed.
    std::filesystem::remove(en_tmp("LS.ver"));
    const auto sin_ver = ficheros();
    prueba_malla_lista_t m = malla();
    m.rearmar = true;
    const corrida_t r = corre(cabecera_lista(1) + "1\r\n" + prueba_bloque_malla(m) + "FIN\r\n");
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.motivo.find("calcule la obra"), std::string::npos) << r.motivo;
    EXPECT_EQ(ficheros(), sin_ver);
}

// The job's slab without base reinforcement, and tables whose one entry
// adds 12 mm bars every 200 mm (5 a metre, 5.65 cm2/m) to no base: VESTRIN
// lays the bars of the job's one alignment, y = 0.25 m between the mesh
// limits at x = 0 and 1 m, and the floor program's reader finds them in
// MA001.ALO.  By hand: the code's minimum asks for steel at every point of
// the 0.25 m slab, so each face's bar runs to both limits, 0.02 m inside
// them (0.02 to 0.98 m), with the slab's standard hook at each end,
// min(h - 0.06, max(min(h - 0.06, 0.3), h/2 + 0.1)) = min(0.19, 0.225) =
// 0.19 m; one bar a face, the first of its package.  A bottom group line
// across the alignment at x = 0.5 m, with no bars yet, takes the bottom
// bar's: 12/200 reaching 0.48 m a side with the 0.19 m hooks, and the bar
// is tied to it; the top bar has no group.  A re-reinforcement after it
// lays the same bars from the stored laws.
TEST_F(Vestrin, LasBarrasDeLaObraEnElFicheroDeLaMalla)
{
    static uint16_t diams[2] = {0, 2};
    static tab_ent_losas_t ent[1] = {{{0, 0}, {200, 2}, 0.15, 0.30}};
    tabla_armado_t losas{}, reti{}, punz{};
    losas.clase = TABLA_LOSAS, losas.tipo = 'I', losas.nombre = const_cast<char *>("Losas");
    losas.diametros = tab_diametros_t{0, 2, diams};
    losas.numEntradas = 1, losas.lista.losas = ent;
    static uint16_t diamsReti[1] = {1};
    static tab_ent_reti_t entReti[1] = {{{2, 1}, {1, 1}, {0, 0}, 0.25, 0.35}};
    reti.clase = TABLA_RETI, reti.tipo = 'S', reti.nombre = const_cast<char *>("Reticular");
    reti.diametros = tab_diametros_t{0, 1, diamsReti};
    reti.numEntradas = 1, reti.lista.reti = entReti;
    punz.clase = TABLA_PUNZ, punz.nombre = const_cast<char *>("Punz");
    punz.diametros = tab_diametros_t{0, 2, diams};
    auto lista = [&](int rearmar) {
        UnidadPrueba::escribe(unidad.en("CABECERA.TMP"), "");
        FILE *w = lc_fopen("\\CABECERA.TMP", "wb", "prueba", __LINE__);
        fputs("\\OBRAS\\ARMA\r\n1\r\n", w);
        const tabla_armado_t *orden[8] = {&losas, &losas, &losas, &losas, &reti, &reti, &punz, &punz};
        for (int k = 0; k < 8; k++) {
            fprintf(w, "0\r\n");
            if (k < 4) tablosas_graba_losas(w, orden[k], &serie_);
            else if (k < 6) tablosas_graba_reti(w, orden[k], &serie_);
            else tablosas_graba_diam(w, orden[k], &serie_);
        }
        fprintf(w, "%d\r\n", rearmar);
        lc_fclose(w);
        prueba_malla_lista_t m = malla();
        m.losas[0].base = {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}};
        m.agrupaciones[0] = {{0.5, 0.0, 0.5, 0.5, 0.3, 0.3}};
        m.rearmar = rearmar != 0;
        return UnidadPrueba::lee(unidad.en("CABECERA.TMP")) + "1 ; Malla 1 se arma\r\n" + prueba_bloque_malla(m) +
               "FIN\r\n";
    };
    const corrida_t c = corre(lista(0), {"/S"});
    ASSERT_EQ(c.codigo, 0) << c.motivo;
    // a re-reinforcement reads the stored laws back and writes the same bars
    // into a new bar file
    const std::string alo = UnidadPrueba::lee(unidad.en("OBRAS/ARMA.RES/MA001.ALO"));
    const std::string ley = UnidadPrueba::lee(en_tmp("LS.ley"));
    std::filesystem::remove(unidad.en("OBRAS/ARMA.RES/MA001.ALO"));
    const corrida_t otra = corre(lista(1), {"/S"});
    ASSERT_EQ(otra.codigo, 0) << otra.motivo;
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/ARMA.RES/MA001.ALO")), alo);
    EXPECT_EQ(UnidadPrueba::lee(en_tmp("LS.ley")).size(), ley.size());
    int nl = 0, nh = 0, nv = 0;
    ASSERT_TRUE(fal_abre_fichero(PRUEBA_OBRA_ARMADO, 1, 'L', &nl, &nh, &nv, NULL));
    for (char IoS : {'I', 'S'}) {
        fal_t *lista = NULL;
        int n = 0;
        ASSERT_TRUE(fal_lee_barras_alineacion(0, 'H', IoS, &lista, &n, CIERTO, NULL));
        ASSERT_EQ(n, 1) << IoS;
        EXPECT_EQ(lista->indDiam, 2) << IoS;
        EXPECT_EQ(lista->cada * 5, 200) << IoS;
        EXPECT_NEAR(lista->xgi, 0.02, 1e-5) << IoS;
        EXPECT_NEAR(lista->xgd, 0.98, 1e-5) << IoS;
        EXPECT_NEAR(lista->ygi, 0.25, 1e-5) << IoS;
        EXPECT_NEAR(lista->ygd, 0.25, 1e-5) << IoS;
        EXPECT_NEAR(lista->pataI, 0.19, 1e-6) << IoS;
        EXPECT_NEAR(lista->pataD, 0.19, 1e-6) << IoS;
        EXPECT_EQ(std::abs(lista->numero_en_paquete), 1) << IoS;
        EXPECT_EQ(lista->grupoI, IoS == 'I' ? 0 : -1) << IoS;
        EXPECT_EQ(lista->grupoD, IoS == 'I' ? 0 : -1) << IoS;
        fal_libera_barras(lista);
    }
    fal_cierra_fichero();
    FILE *f = fopen(en_tmp("MA000.AG").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    fseek(f, 0, SEEK_END);
    lc_fichero_ls_t ag{f, const_cast<char *>("MA000.AG"), (uint32_t)ftell(f)};
    vs_agrupaciones_t g[4];
    alins_a_armar_t l;
    ASSERT_TRUE(lb_lee_agrupaciones(g, &l, &ag));
    fclose(f);
    ASSERT_EQ(g[0].num, 1u);
    ASSERT_EQ(g[0].lista[0].numbarras_en_agrup, 1u);
    const vs_barra_agrup_t &b = g[0].lista[0].barras_en_agrup[0];
    EXPECT_EQ(b.cada, 200);
    EXPECT_EQ(b.indfi, 2);
    EXPECT_NEAR(b.longIzq, 0.48, 1e-6);
    EXPECT_NEAR(b.longDer, 0.48, 1e-6);
    EXPECT_NEAR(b.patIzq, 0.19, 1e-6);
    EXPECT_NEAR(b.patDer, 0.19, 1e-6);
    lb_libera_agrupaciones(g);
}

}  // namespace
