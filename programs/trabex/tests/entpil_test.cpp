// TRABEX switched from the floor mode to the column-entry mode on the
// example job and back, driven by recorded sessions: the floor mode's row
// that opens the mode, the mode's plan of the job's columns on screen, its
// test rows, the row that leaves it (the job written, the floor mode back
// on the same job) and the window closed while the mode shows (the job
// saved first).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fobra.h"
#include "grupo_ejemplo.h"
#include "listas.h"
#include "obcmb.h"
#include "obra.h"
#include "obrapunt.h"
#include "plat_png.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "servidor_x_prueba.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "cotas.h"
#include "convers.h"
#include "obcarpil.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";
// The end-of-run picture: whether the plan is inked within a column's
// outline around a model point, and the colours of the prompt line.
typedef CapturaPlano Captura;

class TrabexEntradaPilares : public SesionEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CAPTURA);
    }

    // The job as the drive holds it: columns, groups, floors and the
    // columns' points.
    struct Leida {
        int pilares = -1, grupos = -1, plantas = -1;
        std::vector<std::pair<double, double>> puntos;
    };
    Leida lee_obra()
    {
        Leida l;
        con_obra_ejemplo([&](const obra_t &o) {
            l.pilares = o.numPilares;
            l.grupos = o.numGrupos;
            l.plantas = o.numPlantas;
            for (uint16_t i = 0; i < o.numPilares; i++) {
                double x = 0, y = 0;
                cota_xy_punto(o.pilar[i].punto, &o.puntos->PunBase, &x, &y);
                l.puntos.push_back({x, y});
            }
        });
        return l;
    }

    void comprueba_obra()
    {
        const Leida l = lee_obra();
        EXPECT_EQ(l.pilares, 12);
        EXPECT_EQ(l.grupos, 3);
        EXPECT_EQ(l.plantas, 4);
        const std::string ult = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
        EXPECT_NE(ult.find("EJEMPLO.Q8E"), std::string::npos) << ult;
    }
};

// In the mode (row 3 of the floor mode's first menu), the oblique view
// toggled twice, left with its last row; back in the floor mode the
// window is closed and the exit question accepted.
GuionSesion entra_y_sale()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(22, 742);
    g.registro(en_menu(0)).menu(22, 742);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexEntradaPilares, EntraEnElModoYVuelveALaPlanta)
{
    GuionSesion solo;
    solo.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ASSERT_EQ(corre(solo, "headless").codigo, 0);
    const auto antes = ficheros();

    ResultadoSesion r = corre(entra_y_sale(), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const auto despues = ficheros();
    for (const auto &[nombre, bytes] : antes) {
        auto d = despues.find(nombre);
        EXPECT_TRUE(d != despues.end() && d->second == bytes) << nombre;
    }
    // the switch saves the group shown, keeping its earlier file beside it
    for (const auto &[nombre, bytes] : despues)
        if (!antes.count(nombre)) {
            EXPECT_EQ(nombre, "GR002.PL$");
        }
    comprueba_obra();
}

// The mode's interchange row (2) runs from the program: its box offers
// import, export and help; export chosen and its file choice cancelled:
// nothing written, the job as it was, and no "not available" (what the
// row said before it was built) in the messages.
// The listings row reaches the column listing: the example job is not
// calculated, so nothing is offered, and no "not available" box shows.
TEST_F(TrabexEntradaPilares, LaFilaDeListadosLlegaAlListadoDePilares)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(21, 741);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.LST")));
    comprueba_obra();
}

TEST_F(TrabexEntradaPilares, LaFilaDeIntercambioOfreceSuCaja)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(2, 1747).clic_item(-1, 1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    comprueba_obra();
}

// The window closed while the mode shows: the job is saved through the
// mode's leave before the program ends, and the last picture is the mode's
// plan: the twelve columns inked at their points, the prompt line's title.
TEST_F(TrabexEntradaPilares, CerrarLaVentanaEnElModoGuardaLaObra)
{
    const Leida l = lee_obra();
    ASSERT_EQ(l.puntos.size(), 12u);
    std::filesystem::remove(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    comprueba_obra();

    Captura c(r);
    ASSERT_TRUE(c.leida());
    ASSERT_TRUE(c.dentro(2.75, 2.5));
    for (auto [x, y] : l.puntos) EXPECT_TRUE(c.tinta(x, y)) << x << " " << y;
    EXPECT_FALSE(c.tinta(2.75, 2.5));
    // the prompt line holds the title: more than its background
    EXPECT_GE(c.colores_linea(), 2u);
}

// The mode's general data row (3) on the example job: the second title
// deleted, another typed and the dialog accepted; the mode left saves the job, whose file
// then holds the title with its first title, codes and materials as they
// were.
GuionSesion datos_generales()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726);
    for (int k = 0; k < 40; k++) g.tecla_item(4113, 7, 0x2E);   // the old title deleted
    g.teclas_item(4113, 7, "segundo").clic_aceptar(4113);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexEntradaPilares, LaFilaDeDatosGeneralesCambiaElTitulo)
{
    auto lee = [&]() {
        std::vector<std::string> v;
        con_obra_ejemplo([&](const obra_t &o) {
            v = {o.titulo_1 != NULL ? o.titulo_1 : "", o.titulo_2 != NULL ? o.titulo_2 : "", std::to_string(o.normaHorm),
                 o.horm_forjados.nombre != NULL ? o.horm_forjados.nombre : "",
                 o.acero_barras_pilares.nombre != NULL ? o.acero_barras_pilares.nombre : ""};
        });
        return v;
    };
    const std::vector<std::string> antes = lee();
    ASSERT_EQ(antes.size(), 5u);
    ResultadoSesion r = corre(datos_generales(), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<std::string> despues = lee();
    ASSERT_EQ(despues.size(), 5u);
    EXPECT_EQ(despues[0], antes[0]);
    EXPECT_EQ(despues[1], "segundo");
    for (size_t k = 2; k < 5; k++) EXPECT_EQ(despues[k], antes[k]) << k;
    comprueba_obra();
}

// The steel types button (44) of the mode's general data row: the bottom
// floor steel (slot button 22, the last slot, so no other use follows it)
// picked from the list of every steel and accepted; the job saved on
// leaving the mode holds it, every other steel as it was; headless and on
// X11.
TEST_F(TrabexEntradaPilares, LosTiposDeAceroDeLosDatosGenerales)
{
    auto lee = [&]() {
        std::vector<int> v;
        con_obra_ejemplo([&](const obra_t &o) {
            v = {o.acero_inf_forjados.indice, o.acero_sup_forjados.indice, o.acero_barras_pilares.indice,
                 o.acero_inf_losas.indice, o.datosRes.VigasNormales.serie[0].acero_estr_vigas.indice};
        });
        return v;
    };
    // Each run on the job as installed: after the first its steels differ,
    // and the dialog then shows their range with the types button hidden,
    // which no user (and no replay) can press.
    const std::filesystem::path datos = unidad.en("usr/VELK/Q8W/DATOS"), copia = unidad.en("DATOS_INSTALADOS");
    std::filesystem::copy(datos, copia, std::filesystem::copy_options::recursive);
    for (const char *ventanas : {"headless", "x11"}) {
        SCOPED_TRACE(ventanas);
        ServidorX x;
        std::unique_ptr<EntornoPrueba> pantalla;
        if (std::string(ventanas) == "x11") {
            ASSERT_TRUE(x.arranca()) << x.error();
            pantalla = std::make_unique<EntornoPrueba>("DISPLAY", x.pantalla().c_str());
            std::filesystem::remove_all(datos);
            std::filesystem::copy(copia, datos, std::filesystem::copy_options::recursive);
        }
        const std::vector<int> antes = lee();
        ASSERT_EQ(antes.size(), 5u);
        const int nuevo = antes[0] == 0 ? 1 : 0;
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(3, 726).clic_item(4113, 44);
        g.clic_item(4114, 22).elige_popup(4114, 1, nuevo).clic_aceptar(4114).clic_aceptar(4113);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        std::vector<int> esperado = antes;
        esperado[0] = nuevo;
        EXPECT_EQ(lee(), esperado);
    }
}

// The wind button of the general data: code 1 picked from its list opens
// that code's data dialog (the actions' own), which refuses without a
// width exposed to the wind and is then cancelled: the job saved on leaving
// the mode has no wind again.
TEST_F(TrabexEntradaPilares, ElVientoDeLosDatosGenerales)
{
    auto lee = [&]() {
        std::vector<int> v;
        con_obra_ejemplo([&](const obra_t &o) { v = {o.viento.viento, o.viento.viento_x, o.viento.viento_y}; });
        return v;
    };
    // the example job's wind and its floors' band widths taken away first,
    // as a new job has them: the code is picked from none
    ASSERT_TRUE(quita_viento_obra_ejemplo());
    ASSERT_EQ(lee(), (std::vector<int>{0, 1, 1}));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726).clic_item(4113, 25).elige_popup(4113, 48, 1);
    g.clic_aceptar(0).clic_cancelar(0).clic_aceptar(4113);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("ancho de banda"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(lee(), (std::vector<int>{0, 1, 1}));   // cancelled: no wind, as before
}

// The load-case sets button of the general data opens the job's dialog of
// the additional cases; a row added there and accepted is in the job saved
// on leaving the mode, and the dialog's count shows it.
TEST_F(TrabexEntradaPilares, LosCasosAdicionalesDeLosDatosGenerales)
{
    auto lee = [&]() {
        std::vector<int> v;
        con_obra_ejemplo([&](const obra_t &o) {
            for (int i = 0; o.asigCCE != NULL && i < o.asigCCE->numCCE; i++) v.push_back(o.asigCCE->tipoCCE[i]);
        });
        return v;
    };
    const std::vector<int> antes = lee();
    ASSERT_LT(antes.size(), 8u);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726).clic_item(4113, 52).clic_item(3000, 19).clic_aceptar(3000);
    g.clic_aceptar(4113);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    std::vector<int> esperado = antes;
    esperado.push_back(-1);   // a new row: the first entry of the types
    EXPECT_EQ(lee(), esperado) << r.ficheros[MENSAJES];
}

// A new job from the floor mode's job choice (row 0, "new" in the job
// file dialog, which a test run opens on the session's folder): the floor
// program writes that folder to ENTPIL2.NUE and enters the mode, whose
// general data dialog names the job and gives its title; the window
// closed in the mode writes the job there and ends with 0.
GuionSesion obra_nueva()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(0, 234).clic_item(1111, 8);
    g.teclas_item(4113, 5, "nueva").teclas_item(4113, 7, "prueba").clic_aceptar(4113);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

class TrabexObraNueva : public TrabexEntradaPilares, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexObraNueva, DesdeLaEleccionDeObra)
{
    ServidorX x;
    std::unique_ptr<EntornoPrueba> pantalla;
    if (std::string(GetParam()) == "x11") {
        ASSERT_TRUE(x.arranca()) << x.error();
        pantalla = std::make_unique<EntornoPrueba>("DISPLAY", x.pantalla().c_str());
    }
    ResultadoSesion r = corre(obra_nueva(), GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string nue = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/entpil2.nue"));
    EXPECT_NE(nue.find("SESIONES\\DATOS"), std::string::npos) << nue;
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica("\\SESIONES\\DATOS\\NUEVA.Q8E");
    ASSERT_TRUE(obra_lee(&vdefObra, NULL)) << r.ficheros[MENSAJES];
    EXPECT_STREQ(vdefObra.titulo_1, "NUEVA");   // the first title took the name
    EXPECT_STREQ(vdefObra.titulo_2, "prueba");
    EXPECT_EQ(vdefObra.normaHorm, 1);
    EXPECT_STREQ(vdefObra.horm_forjados.nombre, "HA-25");
    EXPECT_STREQ(vdefObra.acero_barras_pilares.nombre, "B 400 S");
    obra_libera(&vdefObra);
    const std::string ult = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
    EXPECT_NE(ult.find("\\SESIONES\\DATOS\\NUEVA.Q8E"), std::string::npos) << ult;
}
INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexObraNueva, ::testing::Values("headless", "x11"));

TEST_F(TrabexEntradaPilares, EntraEnElModoYVuelveEnX11)
{
    VENTANAS_DE_SESION("x11");
    ResultadoSesion r = corre(entra_y_sale(), "x11");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    comprueba_obra();
}

}  // namespace

namespace {

// The column row of the mode: option 1 (a new column) with its defaults
// accepted and one click at a free place between P1, P2, P4 and P5; the
// second button, the defaults cancelled (the option ends); option 4 (move)
// picks the new column and moves it; the mode left with its last row, the
// floor mode closed.
GuionSesion pilar_nuevo_y_movido()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
    g.clic_en_planta(2.75, 2.5);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_cancelar(4109);
    g.clic_item(-1, 3);
    g.clic_en_planta(2.75, 2.5).clic_en_planta(8.25, 2.5);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

class TrabexPilares : public TrabexEntradaPilares {
protected:
    struct Pilar {
        std::string ref;
        double x = 0, y = 0;
        char arranque = 0;
        int gpi = -1, gpf = -1;
        std::vector<double> empotramiento_x;   // per floor, the lowest first
        std::vector<std::string> cargas_vert;  // "case/kind=value", internal units
    };
    int casos_adicionales = 0;                 // of the job, as last read
    std::vector<Pilar> pilares()
    {
        std::vector<Pilar> v;
        con_obra_ejemplo([&](const obra_t &o) {
            for (uint16_t i = 0; i < o.numPilares; i++) {
                const pilar_t &p = o.pilar[i];
                Pilar q;
                q.ref = p.ref != NULL ? p.ref : "";
                cota_xy_punto(p.punto, &o.puntos->PunBase, &q.x, &q.y);
                q.arranque = p.cimentacion_o_apeo;
                q.gpi = p.gpi;
                q.gpf = p.gpf;
                for (uint16_t f = 0; f < p.numPlantas; f++) q.empotramiento_x.push_back(p.planta[f].coef[0]);
                const auto *c = static_cast<const carga_vert_pilar_t *>(p.cargaVert);
                for (uint16_t k = 0; k < p.numCargasVert; k++) {
                    char b[64];
                    snprintf(b, sizeof b, "%u/%d=%g", (unsigned)c[k].cce, (int)c[k].tipo, c[k].valor);
                    q.cargas_vert.push_back(b);
                }
                v.push_back(q);
            }
            casos_adicionales = o.asigCCE != NULL ? (signed char)o.asigCCE->numCCE : 0;
        });
        return v;
    }
};

// The switch end to end: in the mode a column is entered and moved, the
// job is saved on leaving, the floor mode comes back; a second run reopens
// the job and its group 2 holds the new column, inked where it was moved to.
TEST_F(TrabexPilares, UnPilarNuevoSeEntraSeMueveYSeGuarda)
{
    const auto antes = pilares();
    ASSERT_EQ(antes.size(), 12u);
    const int en_planta = cuenta_grupo_ejemplo(2).pilares;   // the shear wall's parts among them
    GuionSesion solo;
    solo.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion s0 = corre(solo, "headless");
    ASSERT_EQ(s0.codigo, 0);
    Captura c0(s0);
    ASSERT_TRUE(c0.leida());
    ResultadoSesion r = corre(pilar_nuevo_y_movido(), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const auto despues = pilares();
    ASSERT_EQ(despues.size(), 13u);
    const Pilar &n = despues.back();
    for (const Pilar &p : antes) EXPECT_NE(p.ref, n.ref);
    EXPECT_NEAR(n.x, 8.25, 1e-4);
    EXPECT_NEAR(n.y, 2.5, 1e-4);
    EXPECT_EQ(n.arranque, 'C');
    EXPECT_EQ(n.gpi, 0);
    EXPECT_EQ(n.gpf, 3);
    for (size_t i = 0; i < antes.size(); i++) {
        EXPECT_EQ(despues[i].ref, antes[i].ref);
        EXPECT_EQ(despues[i].x, antes[i].x);
        EXPECT_EQ(despues[i].y, antes[i].y);
    }

    ResultadoSesion s = corre(solo, "headless");
    EXPECT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
    planta_uni_t *pl = lee_grupo_ejemplo(2);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(l_longitud(pl_pilares(pl)), en_planta + 1);
    suelta_grupo_ejemplo(pl);
    // the floor plan: the new column's outline inked at (8.25, 2.5), the
    // place it was entered at as it was before
    Captura c(s);
    ASSERT_TRUE(c.leida());
    EXPECT_NE(c.zona(8.25, 2.5), c0.zona(8.25, 2.5));
    EXPECT_EQ(c.zona(2.75, 2.5), c0.zona(2.75, 2.5));
}

// The same entry, the window closed while the mode shows the plan: the
// last picture is the mode's plan with the new column at its new place.
TEST_F(TrabexPilares, ElPlanoDelModoMuestraElPilarMovido)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
    g.clic_en_planta(2.75, 2.5);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_cancelar(4109);
    g.clic_item(-1, 3);
    g.clic_en_planta(2.75, 2.5).clic_en_planta(8.25, 2.5);
    g.registro(en_menu(0)).menu(20, 740);   // the dimension chains hidden: the columns alone
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(pilares().size(), 13u);
    Captura c(r);
    ASSERT_TRUE(c.leida());
    EXPECT_TRUE(c.tinta(8.25, 2.5));
    EXPECT_FALSE(c.tinta(2.75, 2.5));
}

TEST_F(TrabexPilares, UnPilarNuevoEnX11)
{
    VENTANAS_DE_SESION("x11");
    ResultadoSesion r = corre(pilar_nuevo_y_movido(), "x11");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const auto despues = pilares();
    ASSERT_EQ(despues.size(), 13u);
    EXPECT_NEAR(despues.back().x, 8.25, 1e-4);
    EXPECT_NEAR(despues.back().y, 2.5, 1e-4);
}

}  // namespace

namespace {

// The edit option (3) on the first column: its reference typed anew in the
// column dialog and accepted; the change of reference asked (#1662#): yes
// keeps it, no discards the whole edit.  The option is ended with the
// second button and its list cancelled (its one button, the box's first);
// back in the floor mode, closing the
// window after a renamed column also asks to save the group brought up to
// date (answered yes).
TEST_F(TrabexPilares, EditarUnPilarCambiaSuReferenciaSiSeConfirma)
{
    const auto antes = pilares();
    ASSERT_EQ(antes.size(), 12u);
    for (bool si : {false, true}) {
        SCOPED_TRACE(si);
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 2);
        g.clic_en_planta(antes[0].x, antes[0].y).teclas_item(4109, 8, "x1").clic_aceptar(4109);
        if (si) g.clic_aceptar(-1);
        else g.clic_cancelar(-1);
        g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        if (si) g.clic_aceptar(-1);
        ResultadoSesion r = corre(g, "headless");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        const auto despues = pilares();
        ASSERT_EQ(despues.size(), 12u);
        EXPECT_EQ(despues[0].ref, si ? std::string("x1") : antes[0].ref);
        for (size_t i = 1; i < antes.size(); i++) EXPECT_EQ(despues[i].ref, antes[i].ref);
        EXPECT_EQ(despues[0].x, antes[0].x);
    }
}

// The delete option (5): a column entered at a free place and deleted
// again leaves the job's twelve columns as they were.
TEST_F(TrabexPilares, BorrarUnPilarLoQuitaDeLaObra)
{
    const auto antes = pilares();
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
    g.clic_en_planta(2.75, 2.5);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_cancelar(4109);
    g.clic_item(-1, 4).clic_en_planta(2.75, 2.5);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const auto despues = pilares();
    ASSERT_EQ(despues.size(), antes.size());
    for (size_t i = 0; i < antes.size(); i++) {
        EXPECT_EQ(despues[i].ref, antes[i].ref);
        EXPECT_EQ(despues[i].x, antes[i].x);
        EXPECT_EQ(despues[i].y, antes[i].y);
    }
}

}  // namespace

namespace {

// The fixity option (14) on the first column: its top floor's x typed in
// the coefficients dialog (0.5) and accepted; the job keeps it, the other
// floors and columns as they were.
TEST_F(TrabexPilares, CoeficientesDeEmpotramientoDeUnPilar)
{
    const auto antes = pilares();
    ASSERT_FALSE(antes[0].empotramiento_x.empty());
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 13);
    g.clic_en_planta(antes[0].x, antes[0].y).teclas_item(4112, 8, "0.5").clic_aceptar(4112);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const auto despues = pilares();
    ASSERT_EQ(despues.size(), antes.size());
    std::vector<double> esperado = antes[0].empotramiento_x;
    esperado.back() = 0.5;
    EXPECT_EQ(despues[0].empotramiento_x, esperado);
    for (size_t i = 1; i < antes.size(); i++) EXPECT_EQ(despues[i].empotramiento_x, antes[i].empotramiento_x);
}

}  // namespace

namespace {

// New columns one after the other take consecutive references from the
// one typed in the defaults; one that cannot be advanced within 5
// characters gives way, after its column, to the job's next default
// reference (past P12 and the shear wall's P13).
class TrabexReferencias : public TrabexPilares {
protected:
    void tres_pilares(const char *tecleada, const std::vector<std::string> &esperadas)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).teclas_item(4109, 8, tecleada).clic_aceptar(4109);
        g.clic_en_planta(2.75, 2.5).clic_en_planta(8.25, 2.5).clic_en_planta(2.75, 7.5);
        g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, "headless");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        const auto despues = pilares();
        ASSERT_EQ(despues.size(), 15u);
        std::vector<std::string> nuevas;
        for (size_t i = 12; i < despues.size(); i++) nuevas.push_back(despues[i].ref);
        EXPECT_EQ(nuevas, esperadas);
    }
};

TEST_F(TrabexReferencias, ConsecutivasDesdeUnaQueAcabaEnUno) { tres_pilares("a1", {"a1", "a2", "a3"}); }

TEST_F(TrabexReferencias, SinSitioEnCincoCaracteresLaDeLaObra) { tres_pilares("99999", {"99999", "P14", "P15"}); }

}  // namespace

namespace {

// Keys typed into the cell being edited of list item i of dialog d: the
// list's edit control inside its cells' window.
std::string teclas_celda(int16_t d, int16_t i, const std::string &texto)
{
    std::string r;
    const std::string camino = "4\t" + std::to_string(i + 1000) + "\t100\t101\t100";
    auto tecla = [&](uint32_t vk) {
        r += "t\t" + std::to_string(d) + "\t" + camino + "\t256\t" + std::to_string(vk) + "\t1\t0\t0\t\n";
        r += "t\t" + std::to_string(d) + "\t" + camino + "\t257\t" + std::to_string(vk) + "\t3221225473\t0\t0\t\n";
    };
    for (unsigned char c : texto) tecla(c == '.' ? 0xBE : c);
    tecla(13);
    return r;
}

// The vertical-loads option (17) on the first column: 25 typed as the N
// of the first additional load case and accepted; the job keeps that one
// entry, in internal units, and the other columns' loads as they were.
TEST_F(TrabexPilares, CargasVerticalesDeUnPilar)
{
    const auto antes = pilares();
    ASSERT_GT(casos_adicionales, 0);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 16);
    g.clic_en_planta(antes[0].x, antes[0].y).clic_celdas(4203, 2, 25, 1, 100, 100);
    g.registro(teclas_celda(4203, 2, "25")).clic_aceptar(4203);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const auto despues = pilares();
    ASSERT_EQ(despues.size(), antes.size());
    std::vector<std::string> esperadas = antes[0].cargas_vert;
    char b[64];
    snprintf(b, sizeof b, "0/%d=%g", CARGA_N, conv_convierte(0, 1, 25.0));
    esperadas.erase(std::remove_if(esperadas.begin(), esperadas.end(),
                                   [](const std::string &e) { return e.rfind("0/1=", 0) == 0; }),
                    esperadas.end());
    esperadas.push_back(b);
    auto ordena = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(ordena(despues[0].cargas_vert), ordena(esperadas));
    for (size_t i = 1; i < antes.size(); i++) EXPECT_EQ(despues[i].cargas_vert, antes[i].cargas_vert);
}

// The mode's plan shows the job's setting-out lines: a vertical line "R1"
// at x = 8.25, between the columns, written into the example job, is
// inked along its height in the last picture; the background between the
// other columns stays clear.
TEST_F(TrabexEntradaPilares, ElPlanoMuestraLasLineasDeReplanteo)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    cota_puntos_t *pb = &vdefObra.puntos->PunBase;
    const uint16_t n = vdefObra.puntos->numAsoc;
    const uint16_t p = cota_anyade_horver(cota_punto_nulo(), 8.25, 'V', NULL, cota_crea_asoc(FALSO, n), pb, n);
    ASSERT_TRUE(obra_inserta_linea_replanteo(&vdefObra, "R1", p));
    obra_graba(&vdefObra);
    obra_libera(&vdefObra);

    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(20, 740);   // the dimension chains hidden: the setting-out line alone
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    Captura c(r);
    ASSERT_TRUE(c.leida());
    for (double y : {2.5, 7.5, 12.5}) EXPECT_TRUE(c.tinta(8.25, y)) << y;
    EXPECT_FALSE(c.tinta(2.75, 7.5));
}

}  // namespace
