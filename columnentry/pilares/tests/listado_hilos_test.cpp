// Tests of the column listing's tables worked on over the cores: the
// reinforcement table (also the schedule's) and the worst-case table of a
// designed job written with one thread and with several give the same
// bytes, the job's records untouched; the columns' work handed on in
// column order, each column's held reports shown just before its rows, and
// a job with a steel span, one thread, or a caller that asks for it kept on
// the calling thread.
#include "lstarm.h"
#include "lstpesim.h"
#include "pilhilos.h"

#include <string>
#include <thread>
#include <vector>

#include "convers.h"
#include "diseno_prueba.h"
#include "esfpil.h"
#include "plat_caja.h"
#include "tipos_prueba.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkio.h"

namespace {

class ListadoEnHilos : public ObraDisenoSobre<ObraTipos> {
protected:
    void SetUp() override
    {
        ObraDisenoSobre<ObraTipos>::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        o.calculada = CIERTO;
        o.datosRes.numSeries = 1;
        o.datosRes.serie = const_cast<serie_diametros_t *>(serie());
        entrada_r({4, (uint8_t)diams[1]}, {2, (uint8_t)diams[0]}, {2, (uint8_t)diams[0]});
        entrada_r({4, (uint8_t)diams[3]}, {4, (uint8_t)diams[2]}, {4, (uint8_t)diams[2]});
        entrada_c({6, (uint8_t)diams[1]});
        lstarm_registra_servicios(NULL);
        lstarm_pon_capitulo(2);
        lstpesim_pon_capitulo(4);
    }
    void TearDown() override
    {
        dimenpil_pon_num_hilos(0);
        o.datosRes.serie = NULL;
        o.datosRes.numSeries = 0;
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        ObraDisenoSobre<ObraTipos>::TearDown();
    }
    // kColumnas columns of their own shapes and forces, designed: one to
    // three storeys (some from floor 2), a storey of two spans, circles, one too heavy for any
    // bars (insuficiente), sets of two or three vertices.
    static constexpr int kColumnas = 17;
    void crea_obra()
    {
        std::vector<std::vector<sets_t>> sets;
        for (int i = 0; i < kColumnas; i++) {
            const std::vector<uint16_t> tramos = i % 4 == 0 ? std::vector<uint16_t>{1, 2, 1} : std::vector<uint16_t>(1 + i % 3, 1);
            const uint16_t p = columna(tramos, (uint16_t)(tramos.size() < 3 ? i % 2 : 0));
            pilar_t *pil = &o.pilar[p];
            if (i % 5 == 2) {
                for (uint16_t k = 0; k < pil->numPlantas; k++) {
                    descpiez_libera(pil->planta[k].pieza, NULL);
                    pil->planta[k].pieza = descpiez_crea_hormigon_circular(0.40);
                }
                for (uint16_t t = 0; t < obtramo_num_tramos(pil); t++) *tramo(p, t) = tramo_result_t{};
                pil->result->arranque = tramo_result_t{};
            }
            const double f = 1.0 + 0.4 * (i % 6) + (i == 9 ? 1e5 : 0.0);
            std::vector<sets_t> s;
            const uint16_t n = obtramo_num_tramos(pil);
            for (uint16_t k = 0; k < n; k++) {
                sets_t v = {{2.0 * f * (n - k), 0.1 * f * (k + 1), 0.05 * f}, {1.5 * f, 0.3 * f, -0.2 * f}};
                if (i % 3 == 1) v.push_back({0.5 * f, -0.1 * f, 0.25 * f});
                s.push_back(v);
            }
            sets.push_back(s);
        }
        disena_columnas(sets);
    }
    // Both tables written into one listing with the given threads; the
    // listing's bytes and the boxes shown.
    std::string escribe_con(unsigned hilos, std::vector<std::string> *cajas)
    {
        dimenpil_pon_num_hilos(hilos);
        plat_caja_reinicia();
        listado_t *l = vlist_abre_listado("/PIL.LST", 0);
        lstarm_armados_pilares(l, &o, 1);
        lstarm_pesimos_pilares(l, &o, 1);
        vlist_cierra_listado(l);
        for (int i = 0; cajas != NULL && i < plat_caja_num_mostradas(); i++) cajas->push_back(plat_caja_mostrada(i)->texto);
        FILE *f = lc_fopen("/PIL.LST", "rb", "prueba", __LINE__);
        std::string bytes;
        for (int c; (c = fgetc(f)) != EOF;) bytes.push_back((char)c);
        lc_fclose(f);
        return bytes;
    }
    int32_t sistema_ = 1;
};

TEST_F(ListadoEnHilos, LasTablasDeUnHiloYDeVariosSonLosMismosBytes)
{
    crea_obra();
    std::vector<std::string> antes;
    for (uint16_t p = 0; p < o.numPilares; p++) antes.push_back(huella_pilar(p));
    std::vector<std::string> cajasUno;
    const std::string uno = escribe_con(1, &cajasUno);
    // the fixture shows what it is meant to: every column listed, an
    // insufficient span, the worst-case rows of every vertex
    for (int i = 0; i < kColumnas; i++) {   // a cell a line, in both tables
        const std::string ref = "\nP" + std::to_string(i + 1) + "\r";
        const size_t en = uno.find(ref);
        ASSERT_NE(en, std::string::npos) << i;
        EXPECT_NE(uno.find(ref, en + 1), std::string::npos) << i;
    }
    EXPECT_NE(uno.find("Insuficiente"), std::string::npos);
    ASSERT_GT(uno.size(), 20000u);
    for (unsigned hilos : {2u, 3u, 4u, 8u, 64u}) {
        SCOPED_TRACE(hilos);
        std::vector<std::string> cajas;
        const std::string varios = escribe_con(hilos, &cajas);
        EXPECT_TRUE(varios == uno) << "sizes " << varios.size() << " / " << uno.size();
        EXPECT_EQ(cajas, cajasUno);
    }
    for (uint16_t p = 0; p < o.numPilares; p++) EXPECT_EQ(huella_pilar(p), antes[p]) << p;
}

// What the run of pilhilos_por_pilares did: the thread of each column's
// work, the columns handed on in order and the boxes shown before each.
struct Corrida {
    std::thread::id llamante;
    std::vector<std::thread::id> hilo;
    std::vector<int> entregas, cajas_antes;
};

void calcula(obra_t *, uint16_t i, FILE *fEsf, FILE *fEnv, void *datos)
{
    Corrida *c = (Corrida *)datos;
    c->hilo[i] = std::this_thread::get_id();
    if (fEsf == NULL || fEnv == NULL) ADD_FAILURE() << "column " << i << " without its files";
    aviso_interno("columna %d", FALSO, (int)i);
}

void entrega(obra_t *, uint16_t i, void *datos)
{
    Corrida *c = (Corrida *)datos;
    c->entregas.push_back(i);
    c->cajas_antes.push_back(plat_caja_num_mostradas());
}

TEST_F(ListadoEnHilos, LosPilaresSeEntreganEnOrdenConSusInformesYSoloEnHilosSiSonIndependientes)
{
    crea_obra();
    pilar_t *metalico = pilar({1}, true);
    struct Caso {
        const char *nombre;
        unsigned hilos;
        bool acero, en_hilos, trabajadores;
    };
    const Caso casos[] = {
        {"four threads", 4, false, true, true},
        {"one thread", 1, false, true, false},
        {"a steel span", 4, true, true, false},
        {"the caller asks for one thread", 4, false, false, false},
    };
    FILE *fEsf = esfpil_abre_fichero_esfuerzos(o.nombre);
    FILE *fEnv = esfpil_abre_fichero_pesimos(o.nombre);
    ASSERT_TRUE(fEsf != NULL && fEnv != NULL);
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        if (k.acero) std::swap(o.pilar[5].planta[0].pieza, metalico->planta[0].pieza);
        dimenpil_pon_num_hilos(k.hilos);
        plat_caja_reinicia();
        Corrida c;
        c.llamante = std::this_thread::get_id();
        c.hilo.resize(o.numPilares);
        pilhilos_por_pilares(&o, fEsf, fEnv, k.en_hilos ? CIERTO : FALSO, calcula, entrega, &c);
        if (k.acero) std::swap(o.pilar[5].planta[0].pieza, metalico->planta[0].pieza);
        ASSERT_EQ(c.entregas.size(), (size_t)kColumnas);
        int fuera = 0;
        for (int i = 0; i < kColumnas; i++) {
            EXPECT_EQ(c.entregas[i], i);
            EXPECT_EQ(c.cajas_antes[i], i + 1);   // its own report, and those of the columns before it
            fuera += c.hilo[i] != c.llamante ? 1 : 0;
        }
        if (k.trabajadores) EXPECT_EQ(fuera, kColumnas);
        else EXPECT_EQ(fuera, 0);
        ASSERT_EQ(plat_caja_num_mostradas(), kColumnas);
        for (int i = 0; i < kColumnas; i++)
            EXPECT_NE(std::string(plat_caja_mostrada(i)->texto).find("columna " + std::to_string(i)), std::string::npos);
    }
    lc_fclose(fEsf);
    lc_fclose(fEnv);
}

}  // namespace
