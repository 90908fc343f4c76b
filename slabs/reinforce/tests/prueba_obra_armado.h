// prueba_obra_armado.h - a small job for the slab reinforcement run: one
// group with one solid mesh of two slabs (the first calculated, with three
// contour nodes after two limit nodes), its slab files written by the slab
// model's writers (LS.ali, LS.idx, LS.nod), LS.env with node 1 sagging
// 2 t m/m along X (shear 1.5 t/m) and node 2 hogging 2 along Y, LS.cua of zeros, an earlier
// stamp, and its lists by the test writers (ARMMALL.TMP's head by the
// tables' own writers).  Materials: code 1, concrete fck 250 kp/cm2, two
// steels of fyk 5100 kp/cm2, loaded so that no materials file is read.
#pragma once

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

#define PRUEBA_OBRA_ARMADO "\\OBRAS\\ARMA"

class PruebaObraArmado : public PruebaCatalogo {
public:
    void SetUp() override
    {
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // as the settings give it at a program's start
        PruebaCatalogo::SetUp();
        norma_ = Internacional.norma;
        Internacional.norma = 1;
        materiales();
        vdir_crea_directorios_de_fichero(PRUEBA_OBRA_ARMADO);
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
        s_malla.Reti_o_Losa = tipoMalla_, s_malla.deltaX = s_malla.deltaY = 0.25;
        if (tipoMalla_ == 'R') s_malla.datoRet1 = s_malla.datoRet2 = 0.12;   // rib widths
        s_malla.cos_alfa = s_malla.sen_beta = s_malla.Det = 1;
        s_malla.indHorm = 0, s_malla.indAceroPos = 0, s_malla.indAceroNeg = 1;
        s_GoC = 0;
        s_numAlinsHorz[0] = (uint16_t)alinsHorz_, s_numAlinsVert[0] = 0;
        s_pAlinHorz[0] = (lc_alineacion_t *)mem_calloc(alinsHorz_, sizeof(lc_alineacion_t));
        // limit 0, slab 0's nodes 2, 3, 4, limit 1: one grid step (0.25 m) apart
        for (int a = 0; a < alinsHorz_; a++)
            prueba_llena_alineacion(&s_pAlinHorz[0][a],
                                    {{0, LC_ICF_INI, 0}, {2, LC_ICF_INI, 1}, {3, 0, 2}, {4, 3, 3}, {1, 3, 4}});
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
        // node 0 at rest, node 1 sagging 2 t m/m along X with a shear of 1.5 t/m,
        // node 2 hogging 2 along Y
        const float env[3][6] = {{0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 1.5f, 0}, {0, 0, 0, -2, 0, 0}};
        UnidadPrueba::escribe(en_tmp("LS.env"), std::string((const char *)env, sizeof env));
        UnidadPrueba::escribe(en_tmp("LS.cua"), std::string(3 * 16, '\0'));
        s_numHipotesisFrontEstaticas = 2;
        lc_abre_fichero_nudos_en(ruta("nod").c_str(), 0, CIERTO);
        lc_termina_fichero_nudos(0);
        // an earlier calculation's stamp and laws
        ASSERT_TRUE(lc_graba_version_ls(PRUEBA_OBRA_ARMADO));
    }
    std::string ruta(const char *ext)
    {
        char *r = lc_nombre_fichero_ls(PRUEBA_OBRA_ARMADO, ext);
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
        // bases as the tables' first entry holds them: 12 mm (series index 2) every 200 mm
        m.losas[0].base = {{{"2", "200"}, {"2", "200"}, {"2", "200"}, {"2", "200"}}};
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
    int32_t norma_ = 0, idioma_ = 0;
    char tipoMalla_ = 'L';   // the mesh kind ficheros_ls writes
    int alinsHorz_ = 1;      // and its H alignments, each over the same nodes
    std::string lista_;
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

