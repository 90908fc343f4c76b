// Tests of the whole reinforcement run on a small job: one group with one
// solid mesh of two slabs (the first calculated, with three contour nodes
// after two limit nodes), its slab files written by the slab model's
// writers, its lists by the test writers; the run's files taken in
// through an output set.  A refused or cancelled run leaves every file of
// the job as it was, LS.ver included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "prueba_obra_armado.h"
#include "armlosas.h"
#include "armrech.h"
#include "datmater.h"
#include "lcali.h"
#include "lcnudos.h"
#include "leyfich.h"
#include "losaley.h"
#include "reparto.h"
#include "losals.h"
#include "losanud.h"
#include "losarcom.h"
#include "prueba_alineaciones.h"
#include "fal.h"
#include "lbarras.h"
#include "lbmalla.h"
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

const char *const OBRA = PRUEBA_OBRA_ARMADO;
const double FYD = 5100.0 / 1.15;

class ArmadoLosas : public PruebaObraArmado {
protected:
    // One run over lista; committed when it ends well.
    int corre(const std::string &lista, int cancela_en = -1)
    {
        UnidadPrueba::escribe(unidad.en("ARMMALL.TMP"), lista);
        salpaso_t *set = sp_crea("\\SALPASO.JRN");
        llamadas_ = 0;
        cancela_en_ = cancela_en;
        lineas_.clear();
        vs_ejecucion_t e{OBRA, "\\ARMMALL.TMP", "\\ARMPREDE.TMP", set, this, anota, cancelado};
        const int r = lc_arma_losas(&e);
        if (r == VS_BIEN) {
            EXPECT_TRUE(sp_confirma(set));
        }
        sp_libera(set);
        return r;
    }
    static void anota(void *datos, BOOL temporal, const char *texto)
    {
        if (!temporal) ((ArmadoLosas *)datos)->lineas_.push_back(texto);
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

    // The node's envelope shear along X a metre, LS.env's.
    double cortante(uint32_t nudo)
    {
        lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA, "ali", "rb"), *idx = lc_abre_fichero_ls(OBRA, "idx", "rb");
        lc_fichero_ls_t *env = lc_abre_fichero_ls(OBRA, "env", "rb");
        lc_datos_losas_t d{};
        double e[6] = {-99, -99, -99, -99, -99, -99};
        EXPECT_TRUE(lc_lee_datos_losas(ali, idx, &d));
        EXPECT_TRUE(lc_lee_envolventes_nudo(env, &d, 0, 0, 0, nudo, e));
        lc_libera_datos_losas(&d);
        lc_cierra_fichero_ls(ali), lc_cierra_fichero_ls(idx), lc_cierra_fichero_ls(env);
        return e[4];
    }

    int llamadas_ = 0, cancela_en_ = -1;
    std::vector<std::string> lineas_;   // the run's lasting progress lines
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
    // The one alignment's law follows its table, read by the library: its
    // nodes at 25, 50 and 75 cm (slab 0's nodes 0, 1, 2) keep their LS.cua
    // quantities along X whole (no neighbour to share them with), the top
    // positive; the first and last nodes ask for at least 0.0001 on top;
    // the mesh limits are cut inside.
    ASSERT_TRUE(lc_lee_en(ley, dm.posLeyes, b, 4));
    const uint32_t posLey = b[0] | (b[1] << 8) | (b[2] << 16) | ((uint32_t)b[3] << 24);
    EXPECT_EQ(posLey, dm.posLeyes + 4);
    lc_ley_t l{};
    ASSERT_TRUE(lc_lee_ley(&l, ley, posLey));
    ASSERT_EQ(l.numtrozos, 1);
    const lc_trozo_t &tr = l.trozo[0];
    EXPECT_EQ(tr.alin, 0);
    ASSERT_GE(tr.numpuntos, 5);
    EXPECT_EQ(tr.punto[0].IniContFin, 'L');
    EXPECT_EQ(tr.punto[tr.numpuntos - 1].IniContFin, 'L');
    EXPECT_EQ(tr.punto[0].CortarBarrasPos, CB_DERECHA);
    EXPECT_EQ(tr.punto[tr.numpuntos - 1].CortarBarrasNeg, CB_IZQUIERDA);
    int nodos = 0;
    double maximo = 0.0;
    for (uint16_t j = 0; j < tr.numpuntos; j++) {
        const lc_punto_ley_t &p = tr.punto[j];
        if (p.IniContFin == 'L') continue;
        maximo = std::max({maximo, (double)p.cuanPos, (double)p.cuanPosMin});
        if (p.auxiliar) continue;
        ASSERT_TRUE(p.abscisa == 25 || p.abscisa == 50 || p.abscisa == 75) << p.abscisa;
        const uint32_t nudo = (uint32_t)(p.abscisa / 25 - 1);
        nodos++;
        EXPECT_NEAR(p.cuanPos, cuantia(nudo, 0), 1e-4) << nudo;
        const double arriba = -cuantia(nudo, 2);
        EXPECT_NEAR(p.cuanNeg, nudo != 1 && arriba <= 0.0001 ? 0.0001 : arriba, 1e-6) << nudo;
        EXPECT_EQ(p.factorPos[0], 255);
        EXPECT_EQ(p.losa, 0);
    }
    EXPECT_EQ(nodos, 3);
    EXPECT_EQ(ley->longitud, posLey + ley_tamanyo(&l));
    lc_libera_ley(&l);
    lc_libera_datos_malla(&dm);
    lc_cierra_fichero_ls(ley);
    // The work files and the stamp: MA000.AG lists alignment 0 on slab 0's
    // 'H' record, with its largest bottom quantity.
    EXPECT_TRUE(std::filesystem::exists(unidad.en("OBRAS/ARMA.RES/MA001.ALO")));
    const std::string ag = UnidadPrueba::lee(en_tmp("MA000.AG"));
    // head, the slabs' records, an empty group block (18 bytes)
    ASSERT_EQ(ag.size(), 2u + 5u * 4u + 2u * 2u * 18u + 2u + 18u);
    double maxPos;
    memcpy(&maxPos, ag.data() + 22, 8);
    EXPECT_NEAR(maxPos, maximo, 1e-6);
    EXPECT_EQ((uint8_t)ag[22 + 16], 1);   // one alignment
    EXPECT_EQ((uint8_t)ag[22 + 18], 0);   // alignment 0
    EXPECT_TRUE(std::filesystem::exists(en_tmp("LLR000.DAT")));
    EXPECT_TRUE(lc_comprueba_version_ls(OBRA, 10));
    // A second run gives the same files.
    const auto primera = ficheros();
    ASSERT_EQ(corre(lista_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(ficheros(), primera);
}

// The whole path from the law to the mesh's bar file: a test stretch
// layout hands the run one bar a face on the one alignment, and the slab
// library's reader finds them in MA001.ALO, 0.4 m long along the axis.
std::vector<std::string> s_caras;
int capa_de_prueba(void *, char HoV, char IoS, uint16_t alin, int t, lc_trozo_t *, const lc_maximos_trozo_t *,
                   const lb_malla_t *, std::vector<barra_losa_t> *B)
{
    s_caras.push_back(std::string(1, HoV) + IoS + std::to_string(alin) + "." + std::to_string(t));
    barra_losa_t b{};
    lb_inicia_barra(&b, 0.0, 1.0, 0.3, 0.7);
    b.cada = IoS == 'I' ? 200 : 250, b.indfi = 1;
    B->push_back(b);
    return VS_BIEN;
}

TEST_F(ArmadoLosas, LaCapaDeBarrasEscribeElFicheroDeLaMalla)
{
    s_caras.clear();
    lb_pon_arma_trozo(capa_de_prueba, NULL);
    const int r = corre(lista_);
    lb_pon_arma_trozo(NULL, NULL);
    ASSERT_EQ(r, VS_BIEN) << vs_motivo();
    EXPECT_EQ(s_caras, (std::vector<std::string>{"HI0.0", "HS0.0"}));
    int nl = 0, nh = 0, nv = 0;
    ASSERT_TRUE(fal_abre_fichero(OBRA, 1, 'L', &nl, &nh, &nv, NULL));
    EXPECT_EQ(nh, 1);
    // the slab's base as the bars were laid on it: 12 mm (2) every 200 mm
    for (int k = 0; k < 4; k++) {
        int fi = -1, cada = -1;
        ASSERT_TRUE(fal_armadura_base('L', k % 2 ? 'V' : 'H', k < 2 ? 'I' : 'S', 1, &fi, &cada, 'L'));
        EXPECT_EQ(fi, 2) << k;
        EXPECT_EQ(cada, 200) << k;
    }
    for (char IoS : {'I', 'S'}) {
        fal_t *lista = NULL;
        int n = 0;
        ASSERT_TRUE(fal_lee_barras_alineacion(0, 'H', IoS, &lista, &n, CIERTO, NULL));
        ASSERT_EQ(n, 1) << IoS;
        EXPECT_NEAR(std::hypot(lista->xgd - lista->xgi, lista->ygd - lista->ygi), 0.4, 1e-5) << IoS;
        EXPECT_EQ(lista->cada * 5, IoS == 'I' ? 200 : 250);
        EXPECT_EQ(lista->indDiam, 1);
        EXPECT_EQ(lista->dat_aux1, 0) << IoS;   // slab 0 holds it
        fal_libera_barras(lista);
    }
    fal_cierra_fichero();
    // the job's own layout replaces the test's bars: none on the bottom
    // face, where the slab's base covers the need
    ASSERT_EQ(corre(lista_), VS_BIEN) << vs_motivo();
    ASSERT_TRUE(fal_abre_fichero(OBRA, 1, 'L', &nl, &nh, &nv, NULL));
    fal_t *lista = NULL;
    int n = 7;
    EXPECT_TRUE(fal_lee_barras_alineacion(0, 'H', 'I', &lista, &n, CIERTO, NULL));
    EXPECT_EQ(n, 0);
    fal_libera_barras(lista);
    fal_cierra_fichero();
}

// A waffle mesh lays its ribs one alignment in three: a direction whose
// alignments are not a multiple of three (here one) is refused naming the
// mesh and the direction, every file as it was.
TEST_F(ArmadoLosas, MallaReticularSinAlineacionesDeTresEnTres)
{
    tipoMalla_ = 'R';
    lc_libera_alineaciones_conjunto(0);   // the solid job's, written again as a waffle one
    ficheros_ls();
    const auto antes = ficheros();
    prueba_malla_lista_t m = malla();
    m.tipo = 'R';
    m.losas[0].tipo = 'R', m.losas[0].capa = 0.05;
    m.losas[0].base = {{{"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}}};
    EXPECT_EQ(corre(cabecera_lista(0) + "1 ; Malla 1 se arma\r\n" + prueba_bloque_malla(m) + "FIN\r\n"), VS_FICHEROS);
    const std::string motivo = vs_motivo();
    EXPECT_NE(motivo.find("malla 1: 1 alineaciones H en una malla reticular"), std::string::npos) << motivo;
    EXPECT_EQ(ficheros(), antes);
}

// A waffle job of three H alignments over the same nodes: only the rib,
// alignment 1, gets a law; alone in its group it keeps its quantities,
// per rib: LS.cua's a metre at node 1 (and LS.env's shear a metre) times
// the band the rib carries, three grid steps of 0.25 m across, 0.75 m
// (one grid step, 0.25 m, would lay a third of the band's steel).  The
// job's tables hold no waffle entries, so its bars are left to a layout
// that lays none: the laws are what is looked at here.
int sin_barras(void *, char, char, uint16_t, int, lc_trozo_t *, const lc_maximos_trozo_t *, const lb_malla_t *,
               std::vector<barra_losa_t> *)
{
    return VS_BIEN;
}

TEST_F(ArmadoLosas, MallaReticularConSuNervio)
{
    lb_pon_arma_trozo(sin_barras, NULL);
    struct quita_t {
        ~quita_t() { lb_pon_arma_trozo(NULL, NULL); }
    } quita;
    tipoMalla_ = 'R', alinsHorz_ = 3;
    lc_libera_alineaciones_conjunto(0);
    ficheros_ls();
    prueba_malla_lista_t m = malla();
    m.tipo = 'R';
    m.losas[0].tipo = 'R', m.losas[0].capa = 0.05;
    m.losas[0].base = {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}};
    ASSERT_EQ(corre(cabecera_lista(0) + "1 ; Malla 1 se arma\r\n" + prueba_bloque_malla(m) + "FIN\r\n"), VS_BIEN)
        << vs_motivo();
    lc_fichero_ls_t *ley = lc_abre_fichero_ls(OBRA, "ley", "rb");
    ASSERT_NE(ley, nullptr);
    uint8_t b[4];
    ASSERT_TRUE(lc_lee_en(ley, 0, b, 4));
    lc_datos_malla_t dm{};
    ASSERT_TRUE(lc_lee_datos_malla(&dm, ley, b[0] | (b[1] << 8) | (b[2] << 16) | ((uint32_t)b[3] << 24)));
    EXPECT_EQ(dm.Reti_o_Losa, 'R');
    uint32_t pos[3];
    for (int a = 0; a < 3; a++) {
        ASSERT_TRUE(lc_lee_en(ley, dm.posLeyes + 4u * a, b, 4));
        pos[a] = b[0] | (b[1] << 8) | (b[2] << 16) | ((uint32_t)b[3] << 24);
    }
    EXPECT_EQ(pos[0], LC_SIN_POSICION);
    EXPECT_EQ(pos[2], LC_SIN_POSICION);
    ASSERT_NE(pos[1], LC_SIN_POSICION);
    lc_ley_t l{};
    ASSERT_TRUE(lc_lee_ley(&l, ley, pos[1]));
    ASSERT_EQ(l.numtrozos, 1);
    int nodos = 0;
    for (uint16_t j = 0; j < l.trozo[0].numpuntos; j++) {
        const lc_punto_ley_t &p = l.trozo[0].punto[j];
        if (p.auxiliar || p.IniContFin == 'L' || p.abscisa != 50) continue;
        nodos++;
        ASSERT_GT(cuantia(1, 0), 1.0);   // the rib's sagging moment needs steel
        EXPECT_NEAR(p.cuanPos, cuantia(1, 0) * 0.75, 1e-5);
        EXPECT_EQ(p.factorPos[0], 255);
        ASSERT_GT(cortante(1), 0.1);
        EXPECT_NEAR(p.cortanteAbs, cortante(1) * 0.75, 1e-5);
    }
    EXPECT_EQ(nodos, 1);
    lc_libera_ley(&l);
    lc_libera_datos_malla(&dm);
    lc_cierra_fichero_ls(ley);
}

// The group lines of the list go into MA000.AG's group block, read back
// through the layout's reader: the top H group with its line and reaches.
TEST_F(ArmadoLosas, BloqueDeAgrupacionesConLasLineasDeLaLista)
{
    prueba_malla_lista_t m = malla();
    m.agrupaciones[2] = {{0.25, 0.5, 0.75, 2.5, 0.3, 0.4}};
    ASSERT_EQ(corre(cabecera_lista(0) + "1 ; Malla 1 se arma\r\n" + prueba_bloque_malla(m) + "FIN\r\n"), VS_BIEN)
        << vs_motivo();
    FILE *f = fopen(en_tmp("MA000.AG").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    fseek(f, 0, SEEK_END);
    lc_fichero_ls_t ag{f, const_cast<char *>("MA000.AG"), (uint32_t)ftell(f)};
    vs_agrupaciones_t g[4];
    alins_a_armar_t l;
    ASSERT_TRUE(lb_lee_agrupaciones(g, &l, &ag));
    fclose(f);
    EXPECT_EQ(g[0].num + g[1].num + g[3].num, 0);
    ASSERT_EQ(g[2].num, 1u);
    EXPECT_DOUBLE_EQ(g[2].lista[0].x1, 0.25);
    EXPECT_DOUBLE_EQ(g[2].lista[0].y2, 2.5);
    EXPECT_DOUBLE_EQ(g[2].lista[0].alcanceIzq, 0.3);
    EXPECT_DOUBLE_EQ(g[2].lista[0].alcanceDer, 0.4);
    EXPECT_EQ(g[2].lista[0].numbarras_en_agrup, 0u);
    EXPECT_TRUE(l.alinsHorz.barrasAgrupUnificada.empty() && l.alinsVert.barrasAgrupUnificada.empty());
    lb_libera_agrupaciones(g);
}

// The options' totals below the code's slab ratio of the mesh's steels:
// the run names each option once, with both ratios.
TEST_F(ArmadoLosas, OpcionesBajoElMinimoDeLaNormaSeAvisan)
{
    tablaArm_t t{};
    tabarmlo_lee_opciones(&t, 1);
    auto avisos = [&](const char *que) {
        int n = 0;
        for (const std::string &l : lineas_)
            if (l.find("queda bajo la cuant") != std::string::npos && l.find(que) != std::string::npos) n++;
        return n;
    };
    cuanmin_[2] = std::max(t.cuantia_geom_min_total, t.cuantia_geom_min_total_cim);   // not below: nothing
    ASSERT_EQ(corre(lista_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(avisos(""), 0);
    // a little above both (the base of the small job, 12 every 200 mm, still covers it)
    cuanmin_[2] = std::max(t.cuantia_geom_min_total, t.cuantia_geom_min_total_cim) + 0.0001;
    ASSERT_EQ(corre(lista_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(avisos("(losas normales)"), 1);
    EXPECT_EQ(avisos("(losas cimentacion)"), 1);
    char cifras[64];
    snprintf(cifras, sizeof cifras, "(%.4f) queda", t.cuantia_geom_min_total);
    EXPECT_EQ(avisos(cifras), t.cuantia_geom_min_total == t.cuantia_geom_min_total_cim ? 2 : 1);
    snprintf(cifras, sizeof cifras, "norma para losas (%.4f)", cuanmin_[2]);
    EXPECT_EQ(avisos(cifras), 2);
    // A code ratio no table entry covers (0.5 x 0.25 m: 625 cm2/m a face):
    // exit 1 naming the slab, the face and the maximum, nothing changed.
    const auto antes = ficheros();
    cuanmin_[2] = 0.5;
    EXPECT_EQ(corre(lista_), VS_USUARIO);
    EXPECT_NE(std::string(vs_motivo()).find("losa 1: ninguna armadura de la tabla cubre el m\xa0ximo de la cara "
                                            "inferior en H (62500 cm2/m x 100) para un canto de 25 cm"),
              std::string::npos)
        << vs_motivo();
    EXPECT_EQ(ficheros(), antes);
}

// IMPRLEYES n lists the first n pieces of each mesh in the job's debug
// folder; unset, nothing is listed.
TEST_F(ArmadoLosas, ImprleyesListaLasPrimerasPiezas)
{
    const auto listado = unidad.en("cad/debug/ARMA/LEYES001.TXT");
    unsetenv("IMPRLEYES");
    ASSERT_EQ(corre(lista_), VS_BIEN) << vs_motivo();
    EXPECT_FALSE(std::filesystem::exists(listado));
    setenv("IMPRLEYES", "3", 1);
    const int r = corre(lista_);
    unsetenv("IMPRLEYES");
    ASSERT_EQ(r, VS_BIEN) << vs_motivo();
    ASSERT_TRUE(std::filesystem::exists(listado));
    const std::string s = UnidadPrueba::lee(listado);
    EXPECT_EQ(s.rfind("\nLEY (", 0), 0u) << s;   // the mesh's one piece
    EXPECT_EQ(s.find("\nLEY (", 1), std::string::npos) << s;
    EXPECT_NE(s.find("Alin: 0"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 5), "\x1b&k0S");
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

// A re-reinforcement rewrites each law over its stored copy when it keeps
// its size; when one does not (here a law the stored block lacks), the
// mesh's block is written anew at the end of LS.ley and the index points
// there.
TEST_F(ArmadoLosas, RearmadoReescribeLasLeyes)
{
    ASSERT_EQ(corre(lista_), VS_BIEN) << vs_motivo();
    prueba_malla_lista_t m = malla();
    m.rearmar = true;
    const std::string rearmado = cabecera_lista(1) + "1 ; Malla 1 se arma\r\n" + prueba_bloque_malla(m) + "FIN\r\n";
    auto u32 = [](const std::string &b, size_t i) {
        return (uint32_t)(uint8_t)b[i] | ((uint32_t)(uint8_t)b[i + 1] << 8) | ((uint32_t)(uint8_t)b[i + 2] << 16) |
               ((uint32_t)(uint8_t)b[i + 3] << 24);
    };
    // the bottom quantity at 50 cm of the law the index leads to, and where
    // the law table is
    auto ley_en_50 = [&](uint32_t *posTabla) {
        lc_fichero_ls_t *ley = lc_abre_fichero_ls(OBRA, "ley", "rb");
        uint8_t b[4];
        EXPECT_TRUE(lc_lee_en(ley, 0, b, 4));
        lc_datos_malla_t dm{};
        EXPECT_TRUE(lc_lee_datos_malla(&dm, ley, b[0] | (b[1] << 8) | (b[2] << 16) | ((uint32_t)b[3] << 24)));
        *posTabla = dm.posLeyes;
        EXPECT_TRUE(lc_lee_en(ley, dm.posLeyes, b, 4));
        lc_ley_t l{};
        EXPECT_TRUE(lc_lee_ley(&l, ley, b[0] | (b[1] << 8) | (b[2] << 16) | ((uint32_t)b[3] << 24)));
        double q = -1;
        for (uint16_t j = 0; l.numtrozos > 0 && j < l.trozo[0].numpuntos; j++)
            if (l.trozo[0].punto[j].abscisa == 50 && !l.trozo[0].punto[j].auxiliar) q = l.trozo[0].punto[j].cuanPos;
        lc_libera_ley(&l);
        lc_libera_datos_malla(&dm);
        lc_cierra_fichero_ls(ley);
        return q;
    };
    tablaArm_t t{};
    tabarmlo_lee_opciones(&t, 1);
    const double d = 25.0 - t.recub_losas[1], z1 = d - 0.4 * d * 0.0035 / 0.0135;
    uint32_t tabla = 0;
    EXPECT_NEAR(ley_en_50(&tabla), 200000.0 / (z1 * FYD), 1e-4);
    const std::string antes = UnidadPrueba::lee(en_tmp("LS.ley"));
    // 3 t m/m at the node: the law keeps its size and its place
    std::string env = UnidadPrueba::lee(en_tmp("LS.env"));
    const float tres = 3.0f;
    memcpy(&env[6 * 4], &tres, 4);
    UnidadPrueba::escribe(en_tmp("LS.env"), env);
    ASSERT_EQ(corre(rearmado), VS_BIEN) << vs_motivo();
    const std::string despues = UnidadPrueba::lee(en_tmp("LS.ley"));
    EXPECT_EQ(despues.size(), antes.size());
    EXPECT_EQ(u32(despues, 0), u32(antes, 0));
    EXPECT_NEAR(ley_en_50(&tabla), 300000.0 / (z1 * FYD), 1e-4);
    // a stored block without the law: the block moves to the end
    std::string sinLey = despues;
    sinLey[tabla] = sinLey[tabla + 1] = sinLey[tabla + 2] = (char)0xFF, sinLey[tabla + 3] = 0x7F;
    UnidadPrueba::escribe(en_tmp("LS.ley"), sinLey);
    ASSERT_EQ(corre(rearmado), VS_BIEN) << vs_motivo();
    const std::string movido = UnidadPrueba::lee(en_tmp("LS.ley"));
    EXPECT_EQ(u32(movido, 0), (uint32_t)despues.size());
    EXPECT_EQ(movido.compare(4, despues.size() - 4, sinLey, 4, despues.size() - 4), 0);   // the old block stays
    EXPECT_NEAR(ley_en_50(&tabla), 300000.0 / (z1 * FYD), 1e-4);
    EXPECT_GT(tabla, (uint32_t)despues.size());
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
    prueba_malla_lista_t fuera = malla();
    fuera.losas[0].base[2] = {"7", "200"};   // the series holds three diameters
    prueba_malla_lista_t sinEntrada = malla();
    sinEntrada.losas[0].base[1] = {"0", "200"};   // 8 every 200 mm: no entry of the table
    const caso casos[] = {
        {"base sin entrada en la tabla", cabecera_lista(0) + "1\r\n" + prueba_bloque_malla(sinEntrada) + "FIN\r\n",
         VS_USUARIO, "losa 1: la armadura base de la cara inferior en V (di\xa0metro 0 cada 200 mm) no est\xa0 en la tabla "
                     "para un canto de 25 cm"},
        {"base fuera de la tabla", cabecera_lista(0) + "1\r\n" + prueba_bloque_malla(fuera) + "FIN\r\n", VS_FICHEROS,
         "malla 1, losa 1: di\xa0metro de la armadura base fuera de la serie"},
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
