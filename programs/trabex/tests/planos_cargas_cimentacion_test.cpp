// TRABEX's batch plans ("/IMPRIMIR") on the example job calculated whole,
// with one foundation-load plan at 1:20 (references, start reinforcement,
// moments and shears): the sheet "CARCIM01" holds, for every column that
// starts on the foundation, its reference, its load table titled "<ref>:
// Cargas en cimentación" with each hypothesis' values as the job's force
// file gives them (worked here from the file's bytes), its start
// reinforcement text, and for every foundation shear wall its reference and
// table; the composition list names the sheet; the printed DXF sheet reads
// in ezdxf with those texts.  From the column-entry mode's plans row, the
// job's stored offsets of the plan keep the labels clear of each other.
// Headless and X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "camino_trabex.h"
#include "cargcim.h"
#include "dlgcomp.h"
#include "dlgselpl.h"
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

// The sheet drawn from the column-entry mode's plans row (the selection
// accepted, the composition closed) over the job's own offsets of the
// plan: with every label at the defaults the foundation shear wall's
// table and reference, down left and up right of it, fall on the labels of
// the columns at its two ends, and the sheet says that labels overlap;
// with the wall's reference moved above its centre and its table below
// it, kept in the job, the sheet is drawn without the message.  The same
// sheet printed in batch to DXF (read by ezdxf, no audit error) holds
// every foundation column's reference, table title, start reinforcement
// text and section outline, and the wall's reference and table.
TEST_P(TrabexCargasCimentacion, ConLosRotulosDelMuroApartadosNingunoSeSolapa)
{
    VENTANAS_DE_SESION(GetParam());
    calcula_la_obra();
    prueba_instala_perifericos(unidad);
    escribe_plano();
    const std::string SOLAPE = "Hay r\xA2tulos que se solapan";
    // the plan's offsets kept in the job: the defaults, or the wall's two labels centred above and below it
    const auto guarda_desplazamientos = [this](bool apartados) {
        lee_obra();
        ASSERT_NE(vdefObra.datosPlanosEstr, nullptr);
        pil_cargcim_ajusta_num_planos(&vdefObra, 0, (int16_t)vdefObra.datosPlanosEstr->numPlanosReplanteo);
        pil_cargcim_ajusta_num_planos(&vdefObra, 1, (int16_t)vdefObra.datosPlanosEstr->numPlanosReplanteo);
        const geoObra_t *go = vdefObra.pantallas;
        ASSERT_NE(go, nullptr);
        for (uint16_t w = 0; w < go->numGeoUsadas; w++) {
            pantUsada_t &u = go->geoUsada[w].pantUsada;
            ASSERT_EQ(u.numDesplRotulos, 1);
            if (!apartados) continue;
            u.desplRotulos[0][0] = 0.0, u.desplRotulos[0][1] = 1.01;    // reference above its centre
            u.desplRotulos[0][2] = 0.0, u.desplRotulos[0][3] = -1.01;   // table below it
        }
        obra_graba(&vdefObra);
        obra_libera(&vdefObra);
    };
    const auto sesion = [](bool con_aviso) {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(26, 746);
        g.clic_aceptar(DLGSELPL_DIALOGO);
        if (con_aviso) g.clic_aceptar(-1);   // the overlap message
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    };

    ASSERT_NO_FATAL_FAILURE(guarda_desplazamientos(false));
    ResultadoSesion r = corre_lanzador(sesion(true), GetParam(), true);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find(SOLAPE), std::string::npos) << r.ficheros[MENSAJES];

    ASSERT_NO_FATAL_FAILURE(guarda_desplazamientos(true));
    r = corre_lanzador(sesion(false), GetParam(), true);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(SOLAPE), std::string::npos) << r.ficheros[MENSAJES];

    // the same sheet printed in batch to the DXF device (the plot files go with the composition):
    // each entity's layer and kind, and the texts
    r = prueba_planos_en_lote(unidad, "/IMPRIMIR", GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    std::multiset<std::string> textos;
    std::map<std::string, int> lineas_por_capa;
    int hojas = 0;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("cad/VELK3D/EJEMPLO"))) {
        hojas++;
        const std::filesystem::path salida = unidad.en("entidades.txt");
        const std::string orden =
            "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
            "t = [('T' + chr(9) + x.dxf.text) if x.dxftype() == 'TEXT' else ('E' + chr(9) + x.dxf.layer + chr(9) + "
            "x.dxftype()) for x in d.modelspace()]; "
            "open(sys.argv[2], 'w', encoding='cp850', errors='replace', newline='').write(chr(10).join(t)); "
            "sys.exit(1 if d.audit().has_errors else 0)\" '" +
            e.path().string() + "' '" + salida.string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0) << e.path();
        for (const std::string &t : prueba_lineas(UnidadPrueba::lee(salida))) {
            if (t.rfind("T\t", 0) == 0) textos.insert(t.substr(2));
            else if (t.size() > 2 && t.compare(t.size() - 5, 5, "\tLINE") == 0) lineas_por_capa[t.substr(2, t.size() - 7)]++;
        }
    }
    EXPECT_EQ(hojas, 1);
    lee_obra();
    int columnas = 0;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t &p = vdefObra.pilar[i];
        if (!(p.primeraPlanta == 0 || p.cimentacion_o_apeo == 'C')) continue;
        columnas++;
        EXPECT_GE(textos.count(p.ref), 1u) << p.ref;
        EXPECT_EQ(textos.count(std::string(p.ref) + ": Cargas en cimentaci\xA2n"), 1u) << p.ref;
    }
    const geoObra_t *go = vdefObra.pantallas;
    for (uint16_t w = 0; go != NULL && w < go->numGeoUsadas; w++) {
        const pantUsada_t &u = go->geoUsada[w].pantUsada;
        const pantalla_t *g = geo_pantalla_usada(go, w);
        if (!((g != NULL && g->gpi == 0) || u.cimentacion_o_apeo == 'C')) continue;
        EXPECT_GE(textos.count(u.ref), 1u) << u.ref;
        EXPECT_EQ(textos.count(std::string(u.ref) + ": Cargas en cimentaci\xA2n"), 1u) << u.ref;
    }
    obra_libera(&vdefObra);
    EXPECT_GT(columnas, 0);
    // the sections: at least each rectangular outline's four sides on the sections' layer
    EXPECT_GE(lineas_por_capa["0"], 4 * columnas);
    // one start reinforcement text a column, with its length or the design's "insufficient"
    int armados = (int)textos.count("Armado insuficiente");
    for (const std::string &t : textos)
        if (t.size() > 3 && t.rfind(" (", 0) == 0 && t.back() == ')' &&
            std::all_of(t.begin() + 2, t.end() - 1, [](char ch) { return isdigit((unsigned char)ch); }))
            armados++;
    EXPECT_EQ(armados, columnas);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexCargasCimentacion, ::testing::Values("headless", "x11"));

}   // namespace
