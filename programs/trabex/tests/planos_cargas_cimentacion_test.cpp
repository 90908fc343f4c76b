// TRABEX's batch plans ("/IMPRIMIR") on the example job calculated whole,
// with one foundation-load plan at 1:20 (references, start reinforcement,
// moments and shears): the sheet "CARCIM01" holds, for every column that
// starts on the foundation, its reference, its load table titled "<ref>:
// Cargas en cimentación" with each hypothesis' values as the job's force
// file gives them (worked here from the file's bytes), its start
// reinforcement text, and for every foundation shear wall its reference and
// table; the composition list names the sheet; the printed DXF sheet reads
// in ezdxf with those texts.  Headless and X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "camino_trabex.h"
#include "datcalc.h"
#include "fobra.h"
#include "geoobra.h"
#include "obtramo.h"
#include "planos.h"
#include "planos_en_lote.h"
#include "prueba_calculo_compartido.h"
#include "prueba_fpl.h"
#include "prueba_perifericos.h"
#include "sesion_obra_nueva.h"
#include "tipopl.h"
#include "tplopc.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

class TrabexCargasCimentacion : public CaminoTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    void calcula_la_obra()
    {
        // the same calculated job as the slab bar drawings' tests (one calculation a test run)
        ASSERT_TRUE(prueba_calculo_compartido(unidad, "dibujo_barras_losas", [this] {
            GuionSesion g = guion_calcula();
            g.cierra().clic_aceptar(-1);
            ResultadoSesion r = corre_lanzador(sesion_guardada(g, "calculo.log"), "headless", true);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            return r.codigo == 0;
        }));
    }
    void escribe_plano()
    {
        plano_t p = {};
        p.tipo = CARGAS_CIMENTACION;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        pl_cargas_cim_t &c = p.u.pl_cargas_cim;
        c.divEscala = 20;
        c.unidades = 1;   // lengths in cm, no decimals
        c.decimales = 0;
        c.con_ref_pilares = c.con_arranques = c.con_momentos = c.cortantes = CIERTO;
        c.con_posicion = c.con_punto_fijo = c.con_desniveles = c.con_dimensiones = FALSO;
        ASSERT_TRUE(prueba_graba_un_plano(p));
    }
    void lee_obra()
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA_CAMINO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    }
    // The six values of every front hypothesis at double position base of
    // a force file (hypothesis-major), read from its bytes.
    static std::vector<double> valores(const std::filesystem::path &fichero, int64_t base, int H)
    {
        std::vector<double> v((size_t)H * 6, 0.0);
        std::ifstream f(fichero, std::ios::binary);
        f.seekg(base * 8);
        f.read(reinterpret_cast<char *>(v.data()), (std::streamsize)(v.size() * sizeof(double)));
        EXPECT_TRUE(f.good()) << fichero << " " << base;
        return v;
    }
    static std::string dos(double x)
    {
        char t[32];
        snprintf(t, sizeof t, "%.2lf", x);
        return t;
    }
};

TEST_P(TrabexCargasCimentacion, LaHojaLlevaLasCargasDeArranqueDeCadaElemento)
{
    VENTANAS_DE_SESION(GetParam());
    calcula_la_obra();
    // what the sheet must show, worked from the calculated job and its force file
    lee_obra();
    const datosCalc_t *d = vdefObra.datosCalc;
    ASSERT_NE(d, nullptr);
    // the static real hypotheses (the first S) are one front hypothesis each, times its coefficient
    const int H = d->numHipotesisFrontEstaticas + d->numModos;
    const int S = d->numHipotesisRealEstaticas;
    ASSERT_GT(S, 0);
    std::multiset<std::string> esperados;
    std::set<std::string> valores_esperados;
    int columnas = 0;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t &p = vdefObra.pilar[i];
        if (!(p.primeraPlanta == 0 || p.cimentacion_o_apeo == 'C')) continue;
        SCOPED_TRACE(p.ref);
        columnas++;
        esperados.insert(p.ref);
        esperados.insert(std::string(p.ref) + ": Cargas en cimentaci\xA2n");
        const calc_tramo_t *c = obtramo_calculo(&p, 0);
        ASSERT_NE(c, nullptr);
        // point 0 of the start span: value k of hypothesis h at H x posEsfuerzos + 6h + k
        const std::vector<double> v = valores(datos / "EJEMPLO.TMP" / "EJEMPLO.EHP", (int64_t)H * c->posEsfuerzos, H);
        const double ca = cos(p.giro), sa = sin(p.giro);
        for (int s = 0; s < S; s++) {
            ASSERT_EQ(obcmb_hip_real(d, FALSO, (uint16_t)s), s);
            double q[6];
            for (int k = 0; k < 6; k++) q[k] = d->coefH[s] * v[(size_t)d->indiceH[s] * 6 + k];
            const double N = q[0], A1 = -(q[4] * ca - q[5] * sa), A2 = -(q[5] * ca + q[4] * sa);
            const double B1 = q[2] * ca + q[1] * sa, B2 = q[2] * sa - q[1] * ca;
            for (double x : {N, A1, A2, B1, B2})
                valores_esperados.insert(dos(Internacional.sistema_unidades == 2 ? x * 9.81 : x));
        }
    }
    ASSERT_GT(columnas, 0);
    int pantallas = 0;
    const geoObra_t *go = vdefObra.pantallas;
    for (uint16_t w = 0; go != NULL && w < go->numGeoUsadas; w++) {
        const pantUsada_t &u = go->geoUsada[w].pantUsada;
        const pantalla_t *g = geo_pantalla_usada(go, w);
        if (!((g != NULL && g->gpi == 0) || u.cimentacion_o_apeo == 'C')) continue;
        pantallas++;
        esperados.insert(u.ref);
        esperados.insert(std::string(u.ref) + ": Cargas en cimentaci\xA2n");
    }
    obra_libera(&vdefObra);

    prueba_instala_perifericos(unidad);
    escribe_plano();
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/IMPRIMIR", GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no tiene la funci"), std::string::npos) << r.ficheros[MENSAJES];
    const std::string lista = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    EXPECT_NE(lista.find("CARCIM01.FPL"), std::string::npos) << lista;

    // the printed sheet: ezdxf reads it without an audit error; its texts, one a line
    int hojas = 0;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("cad/VELK3D/EJEMPLO"))) {
        hojas++;
        const std::filesystem::path salida = unidad.en("textos.txt");
        const std::string orden =
            "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
            "t = [x.dxf.text for x in d.modelspace() if x.dxftype() == 'TEXT']; "
            "open(sys.argv[2], 'w', encoding='cp850', errors='replace', newline='').write(chr(10).join(t)); "
            "sys.exit(1 if d.audit().has_errors else 0)\" '" +
            e.path().string() + "' '" + salida.string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0) << e.path();
        std::multiset<std::string> textos;
        for (const std::string &t : prueba_lineas(UnidadPrueba::lee(salida))) textos.insert(t);
        for (const std::string &x : esperados) EXPECT_GE(textos.count(x), esperados.count(x)) << x;
        for (const std::string &x : valores_esperados) EXPECT_GE(textos.count(x), 1u) << x;
        // one start reinforcement text a column: a length part " (nnn)" in whole centimetres; the
        // example's starts are all designed (their spans braced by the floors), none "insufficient"
        EXPECT_EQ(textos.count("Armado insuficiente"), 0u);
        int armados = 0;
        for (const std::string &t : textos)
            if (t.size() > 3 && t.rfind(" (", 0) == 0 && t.back() == ')' &&
                std::all_of(t.begin() + 2, t.end() - 1, [](char ch) { return isdigit((unsigned char)ch); }))
                armados++;
        EXPECT_EQ(armados, columnas);
    }
    EXPECT_EQ(hojas, 1);
    EXPECT_GT(pantallas, 0);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexCargasCimentacion, ::testing::Values("headless", "x11"));

}   // namespace
