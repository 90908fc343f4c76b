// The pre-processor on the suite's example job, read and saved by the
// program's own libraries: as shipped, with its shear wall, and without
// it, the job is generated, its slabs end the step with 11, and the job
// keeps every byte it does not calculate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "fobra.h"
#include "geoobra.h"
#include "lpant.h"
#include "grabamod.h"
#include "obra.h"
#include "obrapath.h"
#include "obtramo.h"
#include "pilares.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_cambnud.h"
#include "prueba_casa_nudos.h"
#include "prueba_entrega_prulos.h"
#include "unidad_trabex.h"
#include "velkfrnt.h"
#include "velkstr.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TakraEjemplo : public UnidadTrabex {
protected:
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadTrabex::TearDown();
    }

public:
    std::string toma(const std::string &suite)
    {
        const std::filesystem::path p = unidad.en(suite);
        return std::filesystem::exists(p) ? UnidadPrueba::lee(p) : std::string("<no existe>");
    }
    ResultadoSesion corre()
    {
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, TAKRA_PROGRAMA, {EJEMPLO}, {"usr/VELK/BRALDEN/ERR_TEST.LST"});
    }
    // The job as its reader reads it, without its calculation records,
    // saved under another name: what the job holds besides them.
    std::string sin_calculo(const char *otro)
    {
        obra_t o{};
        obra_crea(&o, CIERTO, FALSO);
        o.nombre = cad_duplica(EJEMPLO);
        EXPECT_TRUE(obra_lee(&o, NULL));
        if (o.calculada) obra_libera_calculo(&o);
        cad_libera(o.nombre);
        o.nombre = cad_duplica(otro);
        obra_graba(&o);
        obra_libera(&o);
        std::string s = toma(std::string("usr/VELK/Q8W/DATOS/") + (otro + strlen("\\USR\\VELK\\Q8W\\DATOS\\")));
        return s;
    }
};

std::map<std::string, std::string> ficheros_de(const std::filesystem::path &carpeta)
{
    std::map<std::string, std::string> r;
    for (const auto &e : std::filesystem::directory_iterator(carpeta))
        if (e.is_regular_file()) r[e.path().filename().string()] = UnidadPrueba::lee(e.path());
    return r;
}

}   // namespace

TEST_F(TakraEjemplo, ComoSeEntregaSeGeneraConSuPantallaYTerminaConOnce)
{
    conf_lee_internacional(NULL);   // as the program reads the job
    const std::string obra_antes = sin_calculo("\\USR\\VELK\\Q8W\\DATOS\\ANTES.Q8E");
    ResultadoSesion r = corre();
    ASSERT_EQ(r.codigo, 11) << r.ficheros["usr/VELK/BRALDEN/ERR_TEST.LST"];
    EXPECT_EQ(sin_calculo("\\USR\\VELK\\Q8W\\DATOS\\DESPUES.Q8E"), obra_antes);

    front_t p{};
    fr_lee_front(&p, CIERTO, mod_lee_sismo);
    const uint16_t numSST = p.NumSubEstructuras;
    fr_libera_front(&p, mod_destruye_sismo);

    obra_t o{};
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&o, NULL));
    ASSERT_TRUE(o.calculada);
    const geoObra_t *go = o.pantallas;
    ASSERT_GT(go->numGeoUsadas, 0);
    uint32_t paneles = 0;
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        const geo_t *tipo = &go->geoTipo[go->geoUsada[i].geoTipo];
        const pantalla_t *pt = geo_pantalla_usada(go, i);
        const calc_pantalla_t *c = go->geoUsada[i].pantUsada.calc;
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->numVertices, tipo->PunBase.numero);
        EXPECT_EQ(c->numSegmentos, tipo->SegBase.numero);
        for (uint16_t k = 0; k <= pt->numPlantas; k++) {
            EXPECT_GT(c->parteDePlanta[k], 0u);
            EXPECT_GT(c->primerNudoDePlanta[k], c->parteDePlanta[k]);
        }
        paneles += (uint32_t)tipo->SegBase.numero * pt->numPlantas;
        // every leg through the shear-wall reader
        for (uint16_t l = 0; l < tipo->SegBase.numero; l++) {
            datosPant_t d{};
            lpant_lee(&o, i, l, &d, FALSO, FALSO, FALSO);
            EXPECT_EQ(d.numPlantas, pt->numPlantas);
            EXPECT_GT(d.numTriang_x, 0);
            lpant_libera(&d);
        }
    }
    EXPECT_EQ(numSST, paneles);
    // the kept copy is the skeleton as written
    const std::string dep = toma("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/EJEMPLO.DEP");
    EXPECT_NE(dep, "<no existe>");
    EXPECT_EQ(toma("usr/VELK/Q8W/DATOS/EJEMPLO.TMP/EJEMPLO.DEQ"), dep);
    obra_libera(&o);
}

TEST_F(TakraEjemplo, SinPantallaSeGeneraYTerminaConOncePorSusLosas)
{
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    const std::string obra_antes = sin_calculo("\\USR\\VELK\\Q8W\\DATOS\\ANTES.Q8E");
    const auto grupos_antes = ficheros_de(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT"));
    ResultadoSesion r = corre();
    ASSERT_EQ(r.codigo, 11) << r.ficheros["usr/VELK/BRALDEN/ERR_TEST.LST"];
    EXPECT_EQ(ficheros_de(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT")), grupos_antes);
    EXPECT_EQ(sin_calculo("\\USR\\VELK\\Q8W\\DATOS\\DESPUES.Q8E"), obra_antes);

    front_t p{};
    fr_lee_front(&p, CIERTO, mod_lee_sismo);
    char *ehp = opath_fichero_obra_tmp(EJEMPLO, ".EHP");
    ASSERT_NE(p.pathEsfuerzos, nullptr);
    EXPECT_STREQ(p.pathEsfuerzos, ehp);
    cad_libera(ehp);
    const uint32_t numVar = p.NumVar;
    fr_libera_front(&p, mod_destruye_sismo);

    obra_t o{};
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&o, NULL));
    ASSERT_TRUE(o.calculada);
    for (uint16_t i = 0; i < o.numPilares; i++) {
        const pilar_t &pi = o.pilar[i];
        SCOPED_TRACE(pi.ref != NULL ? pi.ref : "?");
        ASSERT_NE(pi.calc, nullptr);
        EXPECT_GE(pi.calc->entero_1, 1u);
        EXPECT_LE(3u * pi.calc->entero_1, numVar);
        EXPECT_EQ(pi.calc->posArranques, -1);
        for (uint16_t t = 0; t < obtramo_num_tramos(&pi); t++) {
            const calc_tramo_t *c = obtramo_calculo(&pi, t);
            ASSERT_NE(c, nullptr);
            EXPECT_GE(c->numPuntosEsf, 2);
            EXPECT_EQ(c->posEsfuerzos % 6, 0);
            EXPECT_EQ(c->posEnvolventes, -1);
        }
    }
    obra_libera(&o);
}

// The slab hand-over of the example job: group 2's solid slab between the
// 0.50 m beams at y = 5 and y = 10 (its edges their faces, x from 5.75 to
// 10.85), on the group's two storeys at 7 and 10 m, with the point load of
// 2 t of the dead-load hypothesis at (8.25, 7.5); group 3's waffle of
// 0.80 m ribs and 0.05 m topping with its drop panel, one mesh.  Every
// shared node is met on its slab's edge within half a beam of the node.
TEST_F(TakraEjemplo, SusLosasSeEntreganParaElModeloDeLosas)
{
    conf_lee_internacional(NULL);
    ResultadoSesion r = corre();
    ASSERT_EQ(r.codigo, 11) << r.ficheros["usr/VELK/BRALDEN/ERR_TEST.LST"];
    // no bar without a section met the element library's check
    EXPECT_EQ(r.ficheros["usr/VELK/BRALDEN/ERR_TEST.LST"].find("ancho > 0.00001"), std::string::npos)
        << r.ficheros["usr/VELK/BRALDEN/ERR_TEST.LST"];
    const std::string t = toma("usr/VELK/BRALDEN/PRULOS.TMP");
    prl_fichero_t f;
    ASSERT_EQ(prueba_lee_prulos(t, -1, -1, &f), "") << t;
    ASSERT_EQ(f.grupos.size(), 4u);   // the foundation and groups 1 to 3
    EXPECT_EQ(f.nTotalLosas, 3u);
    EXPECT_EQ(f.grupos[0].cotas.size(), 1u);
    EXPECT_TRUE(f.grupos[0].mallas.empty());
    EXPECT_TRUE(f.grupos[1].mallas.empty());   // one-way floors only

    const prl_grupo_t &g2 = f.grupos[2];
    EXPECT_EQ(g2.cotas, (std::vector<double>{7.0, 10.0}));
    EXPECT_GT(g2.nudosPorPlanta, 0u);
    ASSERT_EQ(g2.mallas.size(), 1u);
    const prl_malla_t &ma = g2.mallas[0];
    EXPECT_EQ(ma.Reti_o_Losa, 'L');
    ASSERT_EQ(ma.losas.size(), 1u);
    const lc_losa_prulos_t &l = ma.losas[0];
    EXPECT_EQ(l.tipo, 'L');
    EXPECT_DOUBLE_EQ(l.canto, 0.25);
    ASSERT_EQ(l.contornos.size(), 1u);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const lc_punto_prulos_t &q : l.contornos[0]) {
        double px, py;
        ma.a_planta(q.x, q.y, &px, &py);
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    EXPECT_NEAR(x0, 5.75, 1e-6);
    EXPECT_NEAR(x1, 10.85, 1e-6);
    EXPECT_NEAR(y0, 5.25, 1e-6);
    EXPECT_NEAR(y1, 9.75, 1e-6);
    ASSERT_EQ(l.cargas.size(), f.F);
    ASSERT_EQ(l.cargas[0].puntuales.size(), 1u);
    double px, py;
    ma.a_planta(l.cargas[0].puntuales[0][1], l.cargas[0].puntuales[0][2], &px, &py);
    EXPECT_DOUBLE_EQ(l.cargas[0].puntuales[0][0], 2.0);
    EXPECT_NEAR(px, 8.25, 1e-6);
    EXPECT_NEAR(py, 7.5, 1e-6);
    // the beams' nodes along both edges, met at their faces, all free
    size_t abajo = 0, arriba = 0;
    for (const lc_nudo_prulos_t &n : l.nudos) {
        EXPECT_EQ(prueba_coaccion(n), 'N');
        EXPECT_LE(std::fabs(n.x - n.xNudo), 0.25 + 1e-9);
        EXPECT_LE(std::fabs(n.y - n.yNudo), 0.25 + 1e-9);
        abajo += n.yNudo == 5.0 && n.y == 5.25;
        arriba += n.yNudo == 10.0 && n.y == 9.75;
    }
    EXPECT_GE(abajo, 7u);
    EXPECT_GE(arriba, 7u);

    const prl_grupo_t &g3 = f.grupos[3];
    EXPECT_EQ(g3.cotas, (std::vector<double>{13.0}));
    ASSERT_EQ(g3.mallas.size(), 1u);
    const prl_malla_t &mr = g3.mallas[0];
    EXPECT_EQ(mr.Reti_o_Losa, 'R');
    EXPECT_DOUBLE_EQ(mr.datoRet1, 0.80);   // the rib spacing, its lines a third of it apart
    EXPECT_DOUBLE_EQ(mr.deltaX, 0.80 / 3);
    ASSERT_EQ(mr.losas.size(), 2u);
    EXPECT_EQ(mr.losas[0].tipo, 'R');
    EXPECT_DOUBLE_EQ(mr.losas[0].capa_compresion, 0.05);
    EXPECT_EQ(mr.losas[1].tipo, 'A');
    for (const lc_losa_prulos_t &x : mr.losas) {
        EXPECT_FALSE(x.nudos.empty());
        EXPECT_EQ(x.parteLosa, mr.losas[0].parteLosa);
    }
    EXPECT_NE(mr.losas[0].parteLosa, l.parteLosa);
    // the beams along the slabs' edges, cut at the crossings: every group's
    // new numbers and the pieces ending on them read back by the slab program's reader and the grammar,
    // each new number listed by a slab of its group and met by its pieces
    std::vector<uint16_t> plantas;
    for (const prl_grupo_t &x : f.grupos) plantas.push_back((uint16_t)x.cotas.size());
    std::vector<cbn_grupo_t> cg;
    ASSERT_EQ(prueba_lee_cambios_y_barras(toma("usr/VELK/TEMPORAL/CAMBNUD.TMP"), toma("usr/VELK/TEMPORAL/BARRLOSA.DAT"),
                                          plantas, (uint16_t)f.F, f.numModos > 0, &cg),
              "");
    size_t conCambios = 0;
    for (size_t k = 0; k < cg.size(); k++) {
        if (cg[k].cambios.empty()) continue;
        conCambios++;
        std::set<unsigned long> listados;
        for (const prl_malla_t &x : f.grupos[k].mallas)
            for (const lc_losa_prulos_t &y : x.losas)
                for (const lc_nudo_prulos_t &z : y.nudos) listados.insert(z.nudo);
        std::map<long, int> enBarras;
        for (const cbn_barra_t &b : cg[k].barras) {
            enBarras[b.primero]++, enBarras[b.segundo]++;
            EXPECT_EQ(b.usos, plantas[k]);
            // a section the element library takes: the waffle's lines of
            // no width carry its rib
            if (b.tipo == 0xFE01 && b.seccion == 'R') {
                EXPECT_GT(b.b, 0.00001) << "grupo " << k << " en " << b.inicio;
                EXPECT_GT(b.h, 0.0) << "grupo " << k << " en " << b.inicio;
            }
        }
        for (const auto &[viejo, nuevo] : cg[k].cambios) {
            EXPECT_EQ(listados.count(viejo), 1u) << viejo;
            EXPECT_GE(enBarras[nuevo], 1) << nuevo;
        }
    }
    EXPECT_GT(conCambios, 0u);
    // every slab's node lines pair with its edge and column crossings
    for (const prl_grupo_t &x : f.grupos)
        for (const prl_malla_t &y : x.mallas)
            for (const lc_losa_prulos_t &z : y.losas) {
                if (z.es_de_la_malla == 1 && !z.contornos.empty()) {
                    EXPECT_EQ(prueba_empareja_nudos(y, z), "");
                }
            }
}
