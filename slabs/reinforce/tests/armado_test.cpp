// Tests of the whole reinforcement run on a small job: one group with one
// solid mesh of two slabs (the first calculated, with three contour nodes
// after two limit nodes), its slab files written by the slab model's
// writers, its lists by the test writers; the run's files taken in
// through an output set.  A refused or cancelled run leaves every file of
// the job as it was, LS.ver included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "armlosas.h"
#include "armrech.h"
#include "datmater.h"
#include "lcali.h"
#include "lcnudos.h"
#include "losaley.h"
#include "losals.h"
#include "losanud.h"
#include "losarcom.h"
#include "prueba_alineaciones.h"
#include "prueba_armmall.h"
#include "prueba_informes.h"
#include "salpaso.h"
#include "tablosas.h"
#include "tabarmlo.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const OBRA = "\\OBRAS\\ARMA";
const double FYD = 5100.0 / 1.15;

class ArmadoLosas : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // as the settings give it at a program's start
        PruebaCatalogo::SetUp();
        norma_ = Internacional.norma;
        Internacional.norma = 1;
        materiales();
        vdir_crea_directorios_de_fichero(OBRA);
        ficheros_ls();
        UnidadPrueba::escribe(unidad.en("ARMPREDE.TMP"), prueba_armprede({{0, {}}}));
        lista_ = cabecera_lista(0) + "1 ; Malla 1 se arma\r\n" + prueba_bloque_malla(malla()) + "FIN\r\n";
    }
    void TearDown() override
    {
        lc_libera_alineaciones_conjunto(0);
        DatMater = guardado_;
        Internacional.norma = norma_;
        PruebaCatalogo::TearDown();
        Internacional.idioma = idioma_;
    }
    void materiales()
    {
        guardado_ = DatMater;
        horm_ = hormigon_t{nullptr, nullptr, 250., 1.5, 280000.};
        acero_[0] = acero_t{nullptr, 5100., 1.15, 2.1e6, DN, 0, nullptr};
        acero_[1] = acero_t{nullptr, 5100., 1.15, 2.1e6, DN, 0, nullptr};
        diam_[0] = diametro_t{nombres_[0], 8., 0.503e-4, 0, 1, 1, nullptr};
        diam_[1] = diametro_t{nombres_[1], 10., 0.785e-4, 1, 1, 1, nullptr};
        diam_[2] = diametro_t{nombres_[2], 12., 1.131e-4, 2, 1, 1, nullptr};
        serie_ = serie_diametros_t{3, diam_};
        par_ = mat_acero_horm_t{1, cuanmin_, anclaje_};
        mat_[0].hormigon = mat_[1].hormigon = &par_;
        DatMater.normaHorm = 1;   // loaded: the run reads no materials file
        DatMater.numHorms = 1, DatMater.hormigon = &horm_;
        DatMater.numAceros = 2, DatMater.acero = acero_;
        DatMater.numSeries = 1, DatMater.serie = &serie_;
        DatMater.mat_acero = mat_;
    }
    // LS.ali, LS.idx, LS.env, LS.cua and LS.nod of the job.
    void ficheros_ls()
    {
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.Reti_o_Losa = 'L', s_malla.deltaX = s_malla.deltaY = 0.25;
        s_malla.cos_alfa = s_malla.sen_beta = s_malla.Det = 1;
        s_malla.indHorm = 0, s_malla.indAceroPos = 0, s_malla.indAceroNeg = 1;
        s_GoC = 0;
        s_numAlinsHorz[0] = 1, s_numAlinsVert[0] = 0;
        s_pAlinHorz[0] = (lc_alineacion_t *)mem_calloc(1, sizeof(lc_alineacion_t));
        prueba_llena_alineacion(&s_pAlinHorz[0][0], {{0, LC_ICF_INI, 0.5}, {9, 0, 3}});
        lc_prulos_t p;
        DatosObra &d = p.datos;
        d = DatosObra{};
        d.numHipotesisFrontEstaticas = 2, d.numHipotesisRealEstaticas = 2;
        d.indiceH = {0, 1}, d.coefH = {1.0, -0.5};
        d.numTipos[0] = 1, d.numTipos[2] = 1;
        d.valor1 = 7, d.valor2 = 1;
        p.s_numDeGrupos = 1;
        p.s_numPlantasGrupo = {0, 1};
        p.s_numMallasGrupo = {0, 1};
        p.s_numLosasMalla = {0, 2};
        p.s_nudosPorPlantaGrupo = {6};
        p.s_seCalculaLosa = {'S', 'N'};
        p.datos_losa_rect = {{0, 0}, {0, 0}};
        lc_tablas_losas_t t;
        t.primerRegistroPlantasMalla = {0, 3};
        t.primerRegistroMalla = {0, 3};
        t.numNudosContMalla = {0, 2, 5, 6};
        t.nudosAnyadidosMalla = {0};
        t.numNudosGenerales = 0;
        t.numSueltasMalla = {0, 0};
        FILE *ali = lc_fopen(ruta("ali").c_str(), "w+b", "prueba", __LINE__);
        FILE *idx = lc_fopen(ruta("idx").c_str(), "w+b", "prueba", __LINE__);
        lc_graba_malla_ls(0, ali, idx);
        lc_graba_cabecera_losas(ali, idx, &p, 1, &t);
        lc_fclose(ali);
        lc_fclose(idx);
        // node 0 at rest, node 1 sagging 2 t m/m along X, node 2 hogging 2 along Y
        const float env[3][6] = {{0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {0, 0, 0, -2, 0, 0}};
        UnidadPrueba::escribe(en_tmp("LS.env"), std::string((const char *)env, sizeof env));
        UnidadPrueba::escribe(en_tmp("LS.cua"), std::string(3 * 16, '\0'));
        s_numHipotesisFrontEstaticas = 2;
        lc_abre_fichero_nudos_en(ruta("nod").c_str(), 0, CIERTO);
        lc_termina_fichero_nudos(0);
        // an earlier calculation's stamp and laws
        ASSERT_TRUE(lc_graba_version_ls(OBRA));
    }
    std::string ruta(const char *ext)
    {
        char *r = lc_ruta_fichero_ls(OBRA, ext);
        std::string s = r;
        cad_libera(r);
        return s;
    }
    std::filesystem::path en_tmp(const std::string &n) { return unidad.en("OBRAS/ARMA.TMP/" + n); }
    // The list's head: the job, code 1, the eight tables (written by the
    // tables' own writers), the re-reinforcement flag.
    std::string cabecera_lista(int rearmar)
    {
        static uint16_t diams[2] = {0, 2}, diamsReti[1] = {1};
        static tab_ent_losas_t entLosas[2] = {{{200, 2}, {0, 0}, 0.15, 0.30}, {{150, 0}, {300, 2}, 0.301, 0.5}};
        static tab_ent_reti_t entReti[1] = {{{2, 1}, {1, 1}, {0, 0}, 0.25, 0.35}};
        tabla_armado_t losas{}, reti{}, punz{};
        losas.clase = TABLA_LOSAS, losas.tipo = 'I', losas.nombre = const_cast<char *>("Losas");
        losas.diametros = tab_diametros_t{0, 2, diams};
        losas.numEntradas = 2, losas.lista.losas = entLosas;
        reti.clase = TABLA_RETI, reti.tipo = 'S', reti.nombre = const_cast<char *>("Reticular");
        reti.diametros = tab_diametros_t{0, 1, diamsReti};
        reti.numEntradas = 1, reti.lista.reti = entReti;
        punz.clase = TABLA_PUNZ, punz.nombre = const_cast<char *>("Punz");
        punz.diametros = tab_diametros_t{0, 2, diams};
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
        return UnidadPrueba::lee(unidad.en("CABECERA.TMP"));
    }
    static prueba_malla_lista_t malla()
    {
        prueba_malla_lista_t m;
        m.losas.resize(2);
        m.losas[0].canto = 0.25;
        m.losas[1].es_de_la_malla = 0;
        m.losas[1].tipo = 'U';
        m.losas[1].capa = 0.05;
        return m;
    }
    // Every file of the job's folders and the drive's work folder.
    std::map<std::string, std::string> ficheros()
    {
        std::map<std::string, std::string> r;
        for (const char *d : {"OBRAS"})
            for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en(d)))
                if (e.is_regular_file()) r[e.path().string()] = UnidadPrueba::lee(e.path());
        return r;
    }
    // One run over lista; committed when it ends well.
    int corre(const std::string &lista, int cancela_en = -1)
    {
        UnidadPrueba::escribe(unidad.en("ARMMALL.TMP"), lista);
        salpaso_t *set = sp_crea("\\SALPASO.JRN");
        llamadas_ = 0;
        cancela_en_ = cancela_en;
        vs_ejecucion_t e{OBRA, "\\ARMMALL.TMP", "\\ARMPREDE.TMP", set, this, NULL, cancelado};
        const int r = lc_arma_losas(&e);
        if (r == VS_BIEN) {
            EXPECT_TRUE(sp_confirma(set));
        }
        sp_libera(set);
        return r;
    }
    static BOOL cancelado(void *datos)
    {
        ArmadoLosas *t = (ArmadoLosas *)datos;
        return t->llamadas_++ == t->cancela_en_ ? CIERTO : FALSO;
    }
    double cuantia(uint32_t nudo, int k)
    {
        lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA, "ali", "rb"), *idx = lc_abre_fichero_ls(OBRA, "idx", "rb");
        lc_fichero_ls_t *cua = lc_abre_fichero_ls(OBRA, "cua", "rb");
        lc_datos_losas_t d{};
        double q[4] = {-99, -99, -99, -99};
        EXPECT_TRUE(lc_lee_datos_losas(ali, idx, &d));
        EXPECT_TRUE(lc_lee_cuantias_nudo(cua, &d, 0, 0, 0, nudo, q));
        lc_libera_datos_losas(&d);
        lc_cierra_fichero_ls(ali), lc_cierra_fichero_ls(idx), lc_cierra_fichero_ls(cua);
        return q[k];
    }

    int32_t norma_ = 0, idioma_ = 0;
    std::string lista_;
    int llamadas_ = 0, cancela_en_ = -1;
    datmater_t guardado_{};
    hormigon_t horm_{};
    acero_t acero_[2]{};
    char nombres_[3][4] = {"8", "10", "12"};
    diametro_t diam_[3]{};
    serie_diametros_t serie_{};
    mat_acero_horm_t par_{};
    mat_acero_t mat_[2]{};
    long_anclaje_t anclaje_[3]{};
    double cuanmin_[DATMATER_NUM_CUANMIN]{};
};

TEST_F(ArmadoLosas, MallaArmadaConSusCuantiasYFicheros)
{
    ASSERT_EQ(corre(lista_), VS_BIEN) << vs_motivo();
    // Node 1: 2 t m/m with the options' bottom cover; by hand As = M / (z1
    // fyd), z1 = d - 0.4 d 0.0035 / 0.0135 (EHE-08, steel at 0.01).
    tablaArm_t t{};
    tabarmlo_lee_opciones(&t, 1);
    const double d = 25.0 - t.recub_losas[1], z1 = d - 0.4 * d * 0.0035 / 0.0135;
    EXPECT_NEAR(cuantia(1, 0), 200000.0 / (z1 * FYD), 1e-4);
    EXPECT_EQ(cuantia(1, 2), 0.0);   // no top steel from a sagging moment
    const double dS = 25.0 - t.recub_losas[0], z1S = dS - 0.4 * dS * 0.0035 / 0.0135;
    EXPECT_NEAR(cuantia(2, 3), -200000.0 / (z1S * FYD), 1e-4);
    EXPECT_EQ(cuantia(0, 0), 0.0);
    // LS.ley: the index, then mesh 0's block with its slabs and no law.
    lc_fichero_ls_t *ley = lc_abre_fichero_ls(OBRA, "ley", "rb");
    ASSERT_NE(ley, nullptr);
    uint8_t b[4];
    ASSERT_TRUE(lc_lee_en(ley, 0, b, 4));
    const uint32_t pos = b[0] | (b[1] << 8) | (b[2] << 16) | ((uint32_t)b[3] << 24);
    EXPECT_EQ(pos, 4u);
    lc_datos_malla_t dm{};
    ASSERT_TRUE(lc_lee_datos_malla(&dm, ley, pos));
    EXPECT_EQ(dm.numAlinsHorz, 1);
    EXPECT_EQ(dm.numAlinsVert, 0);
    EXPECT_EQ(dm.numdelosas, 2);
    EXPECT_EQ(dm.numdelosas_de_calculo, 1);
    EXPECT_EQ(dm.indAceroN, 1);
    EXPECT_EQ(dm.con_sismo, 1);
    EXPECT_EQ(dm.datos_losa[0].canto, 0.25);
    EXPECT_EQ(dm.datos_losa[1].tipo, 'U');
    ASSERT_TRUE(lc_lee_en(ley, dm.posLeyes, b, 4));
    EXPECT_EQ(b[3], 0x7F);
    EXPECT_EQ(ley->longitud, dm.posLeyes + 4);
    lc_libera_datos_malla(&dm);
    lc_cierra_fichero_ls(ley);
    // The work files and the stamp.
    EXPECT_TRUE(std::filesystem::exists(unidad.en("OBRAS/ARMA.RES/MA001.ALO")));
    EXPECT_EQ(UnidadPrueba::lee(en_tmp("MA000.AG")).size(), 2u + 5u * 4u + 2u * 2u * 18u);
    EXPECT_TRUE(std::filesystem::exists(en_tmp("LLR000.DAT")));
    EXPECT_TRUE(lc_comprueba_version_ls(OBRA, 10));
    // A second run gives the same files.
    const auto primera = ficheros();
    ASSERT_EQ(corre(lista_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(ficheros(), primera);
}

TEST_F(ArmadoLosas, MallasSinArmarDejanSoloElIndice)
{
    ASSERT_EQ(corre(cabecera_lista(0) + "0 ; Malla 1 NO se arma\r\nFIN\r\n"), VS_BIEN) << vs_motivo();
    EXPECT_EQ(UnidadPrueba::lee(en_tmp("LS.ley")), std::string("\xFF\xFF\xFF\x7F", 4));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("OBRAS/ARMA.RES/MA001.ALO")));
    EXPECT_FALSE(std::filesystem::exists(en_tmp("MA000.AG")));
    EXPECT_TRUE(lc_comprueba_version_ls(OBRA, 10));
}

TEST_F(ArmadoLosas, RearmadoCompruebaLaVersion)
{
    ASSERT_EQ(corre(lista_), VS_BIEN) << vs_motivo();
    prueba_malla_lista_t m = malla();
    m.rearmar = true;
    const std::string rearmado = cabecera_lista(1) + "1 ; Malla 1 se arma\r\n" + prueba_bloque_malla(m) + "FIN\r\n";
    // Entries 2 and 3 of the stamp (bytes 4 and 6) may differ; entry 5 may not.
    std::string v = UnidadPrueba::lee(en_tmp("LS.ver"));
    v[4] ^= 1, v[6] ^= 1;
    UnidadPrueba::escribe(en_tmp("LS.ver"), v);
    ASSERT_EQ(corre(rearmado), VS_BIEN) << vs_motivo();
    EXPECT_EQ(UnidadPrueba::lee(en_tmp("LS.ver")), v);   // a re-reinforcement keeps the stamp
    v[10] ^= 1;
    UnidadPrueba::escribe(en_tmp("LS.ver"), v);
    auto antes = ficheros();
    EXPECT_EQ(corre(rearmado), VS_USUARIO);
    EXPECT_NE(std::string(vs_motivo()).find("calcule la obra"), std::string::npos) << vs_motivo();
    EXPECT_EQ(ficheros(), antes);
    std::filesystem::remove(en_tmp("LS.ver"));
    antes = ficheros();
    EXPECT_EQ(corre(rearmado), VS_USUARIO);
    EXPECT_EQ(ficheros(), antes);
}

TEST_F(ArmadoLosas, RechazosYCancelacionNoCambianNada)
{
    const auto antes = ficheros();
    struct caso {
        const char *que;
        std::string lista;
        int codigo;
        const char *motivo;
    };
    prueba_malla_lista_t reti = malla();
    reti.tipo = 'R';
    prueba_malla_lista_t gruesa = malla();
    gruesa.losas[0].canto = 0.0;
    const caso casos[] = {
        {"malla R por L", cabecera_lista(0) + "1\r\n" + prueba_bloque_malla(reti) + "FIN\r\n", VS_FICHEROS,
         "tipo de malla 'R'"},
        {"armar_malla 3", cabecera_lista(0) + "3\r\nFIN\r\n", VS_FICHEROS, "armar_malla no es 0 ni 1"},
        {"sin FIN", cabecera_lista(0) + "1\r\n" + prueba_bloque_malla(malla()), VS_FICHEROS, "ARMMALL.TMP"},
        {"canto 0", cabecera_lista(0) + "1\r\n" + prueba_bloque_malla(gruesa) + "FIN\r\n", VS_USUARIO, "canto 0"},
        {"lista cortada", cabecera_lista(0), VS_FICHEROS, "ARMMALL.TMP"},
    };
    for (const caso &c : casos) {
        EXPECT_EQ(corre(c.lista), c.codigo) << c.que << ": " << vs_motivo();
        EXPECT_NE(std::string(vs_motivo()).find(c.motivo), std::string::npos) << c.que << ": " << vs_motivo();
        EXPECT_EQ(ficheros(), antes) << c.que;
    }
    // Predefined reinforcement of another group count.
    UnidadPrueba::escribe(unidad.en("ARMPREDE.TMP"), prueba_armprede({{0, {}}, {1, {}}}));
    EXPECT_EQ(corre(lista_), VS_FICHEROS);
    EXPECT_NE(std::string(vs_motivo()).find("2 grupos; la obra tiene 1"), std::string::npos) << vs_motivo();
    EXPECT_EQ(ficheros(), antes);
    UnidadPrueba::escribe(unidad.en("ARMPREDE.TMP"), prueba_armprede({{0, {}}}));
    // Covers reaching the depth.
    tablaArm_t t{};
    tabarmlo_lee_opciones(&t, 1);
    const tablaArm_t guardadas = t;
    t.recub_losas[0] = 30.0;
    tabarmlo_graba_opciones(&t, 1);
    EXPECT_EQ(corre(lista_), VS_USUARIO);
    EXPECT_NE(std::string(vs_motivo()).find("Recubrimiento superior e inferior en losas normales"), std::string::npos)
        << vs_motivo();
    EXPECT_EQ(ficheros(), antes);
    tabarmlo_graba_opciones(&guardadas, 1);
    // A cancel at the slab: code 4 with no reason.
    EXPECT_EQ(corre(lista_, 0), VS_FICHEROS);
    EXPECT_STREQ(vs_motivo(), "");
    EXPECT_EQ(ficheros(), antes);
    // and then a whole run goes as a first one.
    ASSERT_EQ(corre(lista_), VS_BIEN) << vs_motivo();
}

}  // namespace
