// TRABEX's column-entry mode on a duct job, driven by recorded sessions:
// the sizing row (11) with its box accepted (fresh sections) and the duct
// calculation listing row (18); the vertical-duct row (6) placing,
// re-fixing (with the offset dialog), moving and deleting ducts; the
// horizontal-duct row (7) through the section dialog and its
// equivalent-diameter dialog; fans, diffusers, elbows and branch fittings
// in their dialogs; the losses row (12) with the graphs' dialog; then the
// mode left and the window closed.  The job written by the mode and
// ARBOL.TXT are read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cotas.h"
#include "entpil.h"
#include "epobra.h"
#include "fobra.h"
#include "fopcion.h"
#include "menutext.h"
#include "obra.h"
#include "obracond.h"
#include "obrafich.h"
#include "plat_entrada.h"
#include "acciones.h"
#include "obragrup.h"
#include "prueba_sesion.h"
#include "prueba_zbuffer.h"
#include "servidor_x_prueba.h"
#include "sesion_conductos.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";


class TrabexConductos : public SesionConductos {
protected:
    // A job of one group of three floors of 3 m with a bare horizontal duct
    // from (0, 0) to (4, 0): the duct stands at each floor, three trees.
    void escribe_obra_tres_plantas()
    {
        obra_t o;
        crea_obra(o, 3);
        const uint16_t a = punto(&o, 0, 0), b = punto(&o, 4, 0);
        cond_seccion_horz_t *h = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
        obra_seccion_horz_defecto(h);
        ASSERT_NE(cota_anyade_seg(cota_ref(a, CIERTO), cota_ref(b, CIERTO), h, FALSO, NULL, &o.puntos->SegAsoc[1]),
                  USHRT_MAX);
        obra_graba(&o);
        obra_graba_ultima_obra(ruta_.c_str(), FALSO, CIERTO);
        obra_libera(&o);
    }

    // A duct job of one floor with a tree of two branches: a fan of 1000
    // m3/h at the foot of a 0.3 m duct up to level 1, where a 0.4 x 0.4 run
    // goes east from (0, 0) to a diffuser at (4, 0), split at (2, 0), where
    // a branch turns north to (2, 0.6) and runs east to a second diffuser
    // at (6, 0.6).  In the oblique view (x + y, z + y/2) the branch's east
    // run lies 0.6 to the right and 0.3 up from the main run, behind it.
    void escribe_obra_dos_ramas()
    {
        obra_t o;
        crea_obra(o, 1);
        const uint16_t a = punto(&o, 0, 0), m = punto(&o, 2, 0), b = punto(&o, 4, 0), c = punto(&o, 2, 0.6),
                       d = punto(&o, 6, 0.6);
        pon_ventilador(o, a);
        cota_segs_t *sg = &o.puntos->SegAsoc[1];
        auto tramo = [&](uint16_t de, uint16_t a_, double difusor) {
            cond_seccion_horz_t *h = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
            obra_seccion_horz_defecto(h);
            h->dim[0] = h->dim[1] = 0.4;
            if (difusor > 0) {
                valor_tipado_t *e = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
                e->real[0] = difusor;
                h->valor[1] = {2, e};
            }
            return cota_anyade_seg(cota_ref(de, CIERTO), cota_ref(a_, CIERTO), h, FALSO, NULL, sg);
        };
        ASSERT_NE(tramo(a, m, 0), USHRT_MAX);
        ASSERT_NE(tramo(m, b, 500), USHRT_MAX);
        ASSERT_NE(tramo(m, c, 0), USHRT_MAX);
        ASSERT_NE(tramo(c, d, 500), USHRT_MAX);
        obra_graba(&o);
        obra_graba_ultima_obra(ruta_.c_str(), FALSO, CIERTO);
        obra_libera(&o);
    }

    // The horizontal duct's section as the job file holds it.
    bool seccion(double *ancho, double *alto)
    {
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        bool bien = obra_lee(&o, NULL) && o.puntos->numAsoc > 1 && o.puntos->SegAsoc[1].numero == 1;
        if (bien) {
            const cond_seccion_horz_t *h = (const cond_seccion_horz_t *)o.puntos->SegAsoc[1].lista[0].datos;
            bien = h != NULL;
            if (bien) *ancho = h->dim[0], *alto = h->dim[1];
        }
        obra_libera(&o);
        return bien;
    }

    // The job file's vertical ducts: their points' coordinates and fixing kinds.
    struct Vertical {
        double x, y;
        int32_t fijacion;
        double dx = 0, dy = 0;   // the duct's offsets
    };
    std::vector<Vertical> verticales()
    {
        std::vector<Vertical> v;
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        if (obra_lee(&o, NULL))
            for (uint16_t i = 0; i < o.numConductosVert; i++) {
                Vertical c{0, 0, o.conductoVert[i].fijacion, o.conductoVert[i].desplazamiento_x,
                           o.conductoVert[i].desplazamiento_y};
                cota_xy_punto(o.conductoVert[i].punto, &o.puntos->PunBase, &c.x, &c.y);
                v.push_back(c);
            }
        obra_libera(&o);
        return v;
    }

    // The group's horizontal ducts as the job file holds them: their ends'
    // coordinates and widths.
    struct Horizontal {
        double ax, ay, bx, by, ancho, alto;
        int32_t tipo;
    };
    std::vector<Horizontal> horizontales()
    {
        std::vector<Horizontal> v;
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        if (obra_lee(&o, NULL) && o.puntos->numAsoc > 1)
            for (uint16_t k = 0; k < o.puntos->SegAsoc[1].numero; k++) {
                const cota_seg_t &s = o.puntos->SegAsoc[1].lista[k];
                Horizontal h{};
                cota_xy_ref(s.origen, &o.puntos->PunAsoc[1], &h.ax, &h.ay);
                cota_xy_ref(s.extremo, &o.puntos->PunAsoc[1], &h.bx, &h.by);
                if (s.datos != NULL) {
                    const cond_seccion_horz_t *c = (const cond_seccion_horz_t *)s.datos;
                    h.ancho = c->dim[0], h.alto = c->dim[1], h.tipo = c->tipo;
                }
                v.push_back(h);
            }
        obra_libera(&o);
        return v;
    }

    // The points of the group's own set in the job file.
    uint16_t puntos_del_grupo()
    {
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        uint16_t n = obra_lee(&o, NULL) && o.puntos->numAsoc > 1 ? o.puntos->PunAsoc[1].numero : USHRT_MAX;
        obra_libera(&o);
        return n;
    }

    // The fan's duct's foot as the job file holds it: its element's kind
    // (0 none, 1 a fan) and the fan's flow.
    bool ventilador(int32_t *tipo, double *caudal, int *modo = nullptr)
    {
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        bool bien = obra_lee(&o, NULL) && o.numConductosVert == 1 && o.conductoVert[0].numPlantas > 0;
        if (bien) {
            *tipo = o.conductoVert[0].planta[0].valor[0].tipo;
            const valor_tipado_t *v = (const valor_tipado_t *)o.conductoVert[0].planta[0].valor[0].valor;
            *caudal = v != NULL ? v->real[0] : 0.0;
            if (modo != nullptr) *modo = v != NULL ? v->entero[0] : -1;
        }
        obra_libera(&o);
        return bien;
    }

    // The horizontal duct's end element as the job file holds it: its kind
    // (0 none, 2 a diffuser) and its flow.
    bool difusor(int32_t *tipo, double *caudal)
    {
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        bool bien = obra_lee(&o, NULL) && o.puntos->numAsoc > 1 && o.puntos->SegAsoc[1].numero == 1;
        if (bien) {
            const cond_seccion_horz_t *h = (const cond_seccion_horz_t *)o.puntos->SegAsoc[1].lista[0].datos;
            bien = h != NULL;
            if (bien) {
                *tipo = h->valor[1].tipo;
                const valor_tipado_t *v = (const valor_tipado_t *)h->valor[1].valor;
                *caudal = v != NULL ? v->real[0] : 0.0;
            }
        }
        obra_libera(&o);
        return bien;
    }

    // The fan's duct's top end as the job file holds it: its element's kind
    // (3 an elbow) and its first value (an elbow's radius).
    bool extremo_vertical(int32_t *tipo, double *radio)
    {
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        bool bien = obra_lee(&o, NULL) && o.numConductosVert == 1 && o.conductoVert[0].numPlantas > 0;
        if (bien) {
            const conductoVert_t &c = o.conductoVert[0];
            *tipo = c.planta[c.numPlantas - 1].valor[1].tipo;
            const valor_tipado_t *v = (const valor_tipado_t *)c.planta[c.numPlantas - 1].valor[1].valor;
            *radio = v != NULL ? v->real[0] : 0.0;
        }
        obra_libera(&o);
        return bien;
    }

    // The branch element stored in the job file's horizontal ducts: its
    // two values; false when no end holds one.
    bool derivacion(double *radio, double *valor2)
    {
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        bool hay = false;
        if (obra_lee(&o, NULL) && o.puntos->numAsoc > 1)
            for (uint16_t k = 0; k < o.puntos->SegAsoc[1].numero && !hay; k++) {
                const cond_seccion_horz_t *h = (const cond_seccion_horz_t *)o.puntos->SegAsoc[1].lista[k].datos;
                for (int e = 0; h != NULL && e < 2 && !hay; e++)
                    if (h->valor[e].tipo == 4 && h->valor[e].valor != NULL) {
                        const valor_tipado_t *v = (const valor_tipado_t *)h->valor[e].valor;
                        *radio = v->real[0], *valor2 = v->real[1];
                        hay = true;
                    }
            }
        obra_libera(&o);
        return hay;
    }

    // traza: ENPRUEBA set, so the 3D drawings leave their trace files.
    // captura: the window's last picture and its zones kept with the run.
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas, bool traza = false, bool captura = false)
    {
        return corre_programa(TRABEX_PROGRAMA, g, ventanas, traza, captura);
    }

    // A file the program wrote in its current folder (ARBOL.TXT, the 3D
    // traces), wherever that folder was.
    std::string en_carpeta(const char *nombre)
    {
        for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en("")))
            if (e.is_regular_file() && e.path().filename() == nombre) return UnidadPrueba::lee(e.path());
        if (std::filesystem::exists(nombre)) return UnidadPrueba::lee(nombre);
        return "";
    }
    std::string arbol() { return en_carpeta("ARBOL.TXT"); }
};

// Into the mode, the sizing box accepted as it opens (fresh sections),
// the listing, the leave row and the window closed.
GuionSesion dimensiona_y_lista()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(11, 734).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(18, 739);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexConductos, DimensionaYListaLaRed)
{
    ResultadoSesion r = corre(dimensiona_y_lista(), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    double ancho = 0, alto = 0;
    ASSERT_TRUE(seccion(&ancho, &alto));
    // sized so that the leaf runs at 2 m/s at most, from 0.1 x 0.1
    EXPECT_GE(ancho * alto * 3600.0 * 2.0 * 1.000001, 1000.0) << ancho << " x " << alto;
    EXPECT_GE(alto, 0.2 - 1e-9);
    EXPECT_LE(ancho, 3.0 * alto + 0.01 + 1e-9);
    const std::string a = arbol();
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.rfind("Numero de Arboles: 1\n", 0), 0u) << a;
    char linea[64];
    snprintf(linea, sizeof linea, "%6.2lf x %6.2lf Q= 1000.00", ancho, alto);
    EXPECT_NE(a.find(linea), std::string::npos) << a;
    EXPECT_NE(a.find("diam=  0.30 Q= 1000.00 V= 3.930"), std::string::npos) << a;
}

TEST_F(TrabexConductos, DimensionaYListaLaRedEnX11)
{
    VENTANAS_DE_SESION("x11");
    ResultadoSesion r = corre(dimensiona_y_lista(), "x11");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    double ancho = 0, alto = 0;
    ASSERT_TRUE(seccion(&ancho, &alto));
    EXPECT_GE(alto, 0.2 - 1e-9);
    EXPECT_NE(arbol().find("Q= 1000.00"), std::string::npos);
}

// The vertical-duct row: "new" chosen in its box, the data dialog of the
// new ducts accepted as it opens, a duct placed on a fresh point at (2, 3),
// a click up and to the right of the fan's duct at (0, 0) (6 pixels each
// way, inside the snap window) re-fixes that duct instead of placing
// another; then the end button (the data dialog again, cancelled: back to
// the box), "delete" (the fourth option) and a click near the fan's duct,
// which goes.
GuionSesion verticales_nuevo_y_borra(bool borra)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(6, 729).clic_item(-1, 0).clic_aceptar(4109);
    g.clic_en_planta(2.0, 3.0).clic_en_planta(0.2, 0.2);
    if (borra) g.clic(100, 100, '2').clic_cancelar(4109).clic_item(-1, 3).clic_en_planta(0.05, 0.0);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexConductos, ConductosVerticalesNuevoAjusteYBorrado)
{
    struct Caso {
        bool borra;
        std::vector<Vertical> esperados;
    };
    const Caso CASOS[] = {
        {false, {{0.0, 0.0, 1}, {2.0, 3.0, 0}}},
        {true, {{2.0, 3.0, 0}}},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.borra);
        escribe_obra();
        ResultadoSesion r = corre(verticales_nuevo_y_borra(c.borra), "headless");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        const std::vector<Vertical> v = verticales();
        std::string hay;
        for (const Vertical &d : v) hay += std::to_string(d.x) + "," + std::to_string(d.y) + ":" + std::to_string(d.fijacion) + " ";
        ASSERT_EQ(v.size(), c.esperados.size()) << hay << r.ficheros[MENSAJES];
        for (size_t i = 0; i < v.size(); i++) {
            EXPECT_NEAR(v[i].x, c.esperados[i].x, 0.02) << i;
            EXPECT_NEAR(v[i].y, c.esperados[i].y, 0.02) << i;
            EXPECT_EQ(v[i].fijacion, c.esperados[i].fijacion) << i;
        }
    }
}

// The vertical-duct row's move (its third option): the fan's duct picked
// near its point, then a click at a fresh point at (5, 4): the duct stands
// there, centred on it (the click is the point itself).
TEST_F(TrabexConductos, ConductoVerticalMovido)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(6, 729).clic_item(-1, 2).clic_en_planta(0.05, 0.05).clic_en_planta(5.0, 4.0);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<Vertical> v = verticales();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].x, 5.0, 0.02);
    EXPECT_NEAR(v[0].y, 4.0, 0.02);
    EXPECT_EQ(v[0].fijacion, 0);
}

// The vertical-duct row's fixing (its fifth option): the offset dialog
// with "with offset" marked and 0.25 typed, then a click up and to the
// right of the fan's duct: fixed by its corner 1 with both offsets +0.25;
// the end button reopens the dialog, cancelled: back to the box.
TEST_F(TrabexConductos, ConductoVerticalFijadoConDesplazamiento)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(6, 729).clic_item(-1, 4).clic_item(806, 2);
    escribe(g, 806, 4, "0.25");
    g.clic_aceptar(806).clic_en_planta(0.2, 0.2).clic(100, 100, '2').clic_cancelar(806);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const std::vector<Vertical> v = verticales();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].fijacion, 1);
    EXPECT_DOUBLE_EQ(v[0].dx, 0.25);
    EXPECT_DOUBLE_EQ(v[0].dy, 0.25);
}

// The horizontal-duct row: the group chosen in its dialog, "new" in the
// box, the section dialog with a width of 0.4 typed and accepted, a duct
// from the fan's point (0, 0) to a fresh point at (0, 3); with
// borra, the end button (which reopens the section dialog, cancelled: back
// to the box), "delete" (the third option) and a click beside the first
// duct, which goes.
GuionSesion horizontales_nuevo_y_borra(bool borra)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(7, 730).clic_item(4118, 4).elige_popup(4118, 5, 0).clic_aceptar(4118);
    g.clic_item(-1, 0).teclas_item(4120, 5, "0.4").clic_aceptar(4120);
    g.clic_en_planta(0.0, 0.0).clic_en_planta(0.0, 3.0);
    if (borra) g.clic(100, 100, '2').clic_cancelar(4120).clic_item(-1, 2).clic_en_planta(2.0, 0.1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexConductos, ConductosHorizontalesNuevoYBorrado)
{
    for (bool borra : {false, true}) {
        SCOPED_TRACE(borra);
        escribe_obra();
        ResultadoSesion r = corre(horizontales_nuevo_y_borra(borra), "headless");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        const std::vector<Horizontal> v = horizontales();
        ASSERT_EQ(v.size(), borra ? 1u : 2u) << r.ficheros[MENSAJES];
        const Horizontal &n = v.back();   // the new duct, with the section typed
        EXPECT_NEAR(n.ax, 0.0, 0.02);
        EXPECT_NEAR(n.ay, 0.0, 0.02);
        EXPECT_NEAR(n.bx, 0.0, 0.02);
        EXPECT_NEAR(n.by, 3.0, 0.02);
        EXPECT_DOUBLE_EQ(n.ancho, 0.4);
        EXPECT_DOUBLE_EQ(n.alto, 0.1);
    }
}

// A new duct drawn across the job's duct (0, 0)-(4, 0), from (2, -0.5) to
// (2, 0.5): both meet at (2, 0), so the job holds four ducts, the old one's
// two pieces with its section and the new one's with the section typed.
TEST_F(TrabexConductos, UnConductoQueCruzaOtroLosParteEnElCruce)
{
    escribe_obra();
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(7, 730).clic_item(4118, 4).elige_popup(4118, 5, 0).clic_aceptar(4118);
    g.clic_item(-1, 0).teclas_item(4120, 5, "0.4").clic_aceptar(4120);
    g.clic_en_planta(2.0, -0.5).clic_en_planta(2.0, 0.5);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<Horizontal> v = horizontales();
    ASSERT_EQ(v.size(), 4u) << r.ficheros[MENSAJES];
    cond_seccion_horz_t defecto{};
    obra_seccion_horz_defecto(&defecto);
    int viejos = 0, nuevos = 0;
    for (const Horizontal &h : v) {
        SCOPED_TRACE(testing::Message() << h.ax << "," << h.ay << " - " << h.bx << "," << h.by);
        const bool horizontal = std::fabs(h.ay) < 0.02 && std::fabs(h.by) < 0.02;
        // every piece has one end at the crossing
        const bool en_cruce = (std::fabs(h.ax - 2.0) < 0.02 && std::fabs(h.ay) < 0.02) ||
                              (std::fabs(h.bx - 2.0) < 0.02 && std::fabs(h.by) < 0.02);
        EXPECT_TRUE(en_cruce);
        if (horizontal) {
            viejos++;
            EXPECT_NEAR(std::fabs(h.bx - h.ax), 2.0, 0.02);
            EXPECT_DOUBLE_EQ(h.ancho, defecto.dim[0]);   // the old duct's section, copied
        } else {
            nuevos++;
            EXPECT_NEAR(std::fabs(h.by - h.ay), 0.5, 0.02);
            EXPECT_DOUBLE_EQ(h.ancho, 0.4);
        }
    }
    EXPECT_EQ(viejos, 2);
    EXPECT_EQ(nuevos, 2);
}

// The horizontal-duct row's edit (its second option): the duct picked
// beside it, its section dialog with 0.3 x 0.2 typed, then the circular
// button (the circle of equal area, 0.276 kept as 0.30) and accepted; a
// second edit cancelled changes nothing more.
TEST_F(TrabexConductos, ConductoHorizontalEditado)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(7, 730).clic_item(4118, 4).elige_popup(4118, 5, 0).clic_aceptar(4118);
    g.clic_item(-1, 1).clic_en_planta(2.0, 0.1);
    g.teclas_item(4120, 5, "0.3").teclas_item(4120, 6, "0.2").clic_item(4120, 2).clic_aceptar(4120);
    g.clic_en_planta(2.0, 0.1).clic_item(4120, 3).clic_cancelar(4120);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const std::vector<Horizontal> v = horizontales();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].tipo, COND_CIRCULAR);
    EXPECT_NEAR(v[0].ancho, 0.3, 1e-9);
}

// The fan row: "delete" (the third option) and a click at the fan's node
// at the duct's foot; with pon, the box that comes back (no fan left),
// "new", the fan dialog with its second mode chosen and accepted, and a
// click there again: the fan goes in with the default flow and mode 0.
GuionSesion ventilador_borra_y_pon(bool pon)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(8, 731).clic_item(-1, 2).clic_en_planta(0.0, 0.0);
    if (pon) g.clic_item(-1, 0).clic_item(4121, 3).clic_aceptar(4121).clic_en_planta(0.0, 0.0);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexConductos, VentiladorBorradoYPuesto)
{
    struct Caso {
        bool pon;
        int32_t tipo;
        double caudal;
        int modo;
    } const CASOS[] = {{false, 0, 0.0, -1}, {true, 1, 100.0, 0}};
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.pon);
        escribe_obra();
        ResultadoSesion r = corre(ventilador_borra_y_pon(c.pon), "headless");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        int32_t tipo = -1;
        double caudal = -1;
        int modo = -1;
        ASSERT_TRUE(ventilador(&tipo, &caudal, &modo));
        EXPECT_EQ(tipo, c.tipo) << r.ficheros[MENSAJES];
        EXPECT_DOUBLE_EQ(caudal, c.caudal);
        EXPECT_EQ(modo, c.modo);
    }
}

// The diffuser row: "delete" (the third option) and a click at the
// diffuser's node at the far end of the horizontal duct, drawn at (4, 3) in
// the 3D view; with pon, the box that comes back (no diffuser left), "new",
// the diffuser dialog accepted and a click there again: the default
// diffuser goes in.
GuionSesion difusor_borra_y_pon(bool pon)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(9, 732).clic_item(-1, 2).clic_en_planta(4.0, 3.0);
    if (pon) g.clic_item(-1, 0).clic_aceptar(4122).clic_en_planta(4.0, 3.0);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexConductos, DifusorBorradoYPuesto)
{
    struct Caso {
        bool pon;
        int32_t tipo;
        double caudal;
    } const CASOS[] = {{false, 0, 0.0}, {true, 2, 1.0}};
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.pon);
        escribe_obra();
        ResultadoSesion r = corre(difusor_borra_y_pon(c.pon), "headless");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        int32_t tipo = -1;
        double caudal = -1;
        ASSERT_TRUE(difusor(&tipo, &caudal));
        EXPECT_EQ(tipo, c.tipo) << r.ficheros[MENSAJES];
        EXPECT_DOUBLE_EQ(caudal, c.caudal);
    }
}

// The elbows-and-branches row on the job: its installation computed, the
// elbow where the fan's duct turns east (drawn at (0, 3) in the 3D view)
// picked, its dialog with a radius of 0.5 typed and accepted: the duct's
// top end holds that elbow in the job file, the diffuser unchanged.  A
// second pick cancelled changes nothing more.
GuionSesion codo_editado()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(10, 733).clic_en_planta(0.0, 3.0).teclas_item(4123, 3, "0.5").clic_aceptar(4123);
    g.clic_en_planta(0.0, 3.0).teclas_item(4123, 3, "0.9").clic_cancelar(4123);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexConductos, CodosYDerivaciones)
{
    ResultadoSesion r = corre(codo_editado(), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    int32_t tipo = -1;
    double radio = -1;
    ASSERT_TRUE(extremo_vertical(&tipo, &radio));
    EXPECT_EQ(tipo, 3);
    EXPECT_DOUBLE_EQ(radio, 0.5);
    double caudal = -1;
    ASSERT_TRUE(difusor(&tipo, &caudal));
    EXPECT_EQ(tipo, 2);
    EXPECT_DOUBLE_EQ(caudal, 1000.0);
}

// The elbows-and-branches row on a job whose run branches at (2, 0): the
// branch fitting there (drawn at (2, 3) in the 3D view) picked, its dialog
// with a radius of 0.3 and a negative second value typed and accepted: the
// job file's fitting holds both.
TEST_F(TrabexConductos, DerivacionEditada)
{
    escribe_obra(true);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(10, 733).clic_en_planta(2.0, 3.0);
    g.teclas_item(4124, 5, "0.3").teclas_item(4124, 7, "-1.5").clic_aceptar(4124);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    double radio = -1, valor2 = -1;
    ASSERT_TRUE(derivacion(&radio, &valor2)) << r.ficheros[MENSAJES];
    EXPECT_DOUBLE_EQ(radio, 0.3);
    EXPECT_DOUBLE_EQ(valor2, -1.5);
}

// The section dialog's equivalent-diameter button from the program: the
// duct edited to 0.3 x 0.2 (the button then offered), the exchange
// dialog with a width of 0.4 accepted: the duct keeps De 0.2664 with a
// height of 0.1565 in the job file.
TEST_F(TrabexConductos, DiametroEquivalenteDesdeLaSeccion)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(7, 730).clic_item(4118, 4).elige_popup(4118, 5, 0).clic_aceptar(4118);
    g.clic_item(-1, 1).clic_en_planta(2.0, 0.1);
    escribe(g, 4120, 5, "0.3");
    escribe(g, 4120, 6, "0.2");
    g.clic_item(4120, 5).clic_item(4120, 9);   // the height committed: the button is offered
    escribe(g, 4125, 8, "0.4");
    g.clic_aceptar(4125).clic_aceptar(4120);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<Horizontal> v = horizontales();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].tipo, COND_RECTANGULAR);
    EXPECT_DOUBLE_EQ(v[0].ancho, 0.4);
    EXPECT_NEAR(v[0].alto, 0.1565, 0.0005);
}

// The losses row on the job: the installation computed, a pick at the
// diffuser (drawn at (4, 3) in the 3D view) opens the graphs' dialog,
// accepted ("another end"); a second pick there, the dialog's end button
// ends the row.  The job's ducts unchanged; nothing said unavailable.
GuionSesion perdidas_al_difusor()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(12, 735).clic_en_planta(4.0, 3.0).clic_aceptar(4701);
    g.clic_en_planta(4.0, 3.0).clic_cancelar(4701);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexConductos, PerdidasAlDifusor)
{
    ResultadoSesion r = corre(perdidas_al_difusor(), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    int32_t tipo = -1;
    double caudal = -1;
    ASSERT_TRUE(difusor(&tipo, &caudal));
    EXPECT_EQ(tipo, 2);
    EXPECT_DOUBLE_EQ(caudal, 1000.0);
}

// The duct rows' sessions under X11: a vertical duct placed and the fan's
// deleted, a horizontal duct entered through the section dialog, the
// diffuser put back, the elbow edited in its dialog, the graphs' dialog
// shown and closed.
TEST_F(TrabexConductos, FilasDeConductosEnX11)
{
    VENTANAS_DE_SESION("x11");
    ResultadoSesion r = corre(verticales_nuevo_y_borra(true), "x11");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::vector<Vertical> v = verticales();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].x, 2.0, 0.02);
    escribe_obra();
    r = corre(horizontales_nuevo_y_borra(false), "x11");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(horizontales().size(), 2u);
    escribe_obra();
    r = corre(difusor_borra_y_pon(true), "x11");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    int32_t tipo = -1;
    double caudal = -1;
    ASSERT_TRUE(difusor(&tipo, &caudal));
    EXPECT_EQ(tipo, 2);
    EXPECT_DOUBLE_EQ(caudal, 1.0);
    escribe_obra();
    r = corre(codo_editado(), "x11");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    double radio = -1;
    ASSERT_TRUE(extremo_vertical(&tipo, &radio));
    EXPECT_EQ(tipo, 3);
    EXPECT_DOUBLE_EQ(radio, 0.5);
    r = corre(perdidas_al_difusor(), "x11");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
}

// The diffuser row's edit (its second option): the diffuser picked at
// (4, 3), its flow typed in the dialog and accepted, written to the job.
TEST_F(TrabexConductos, DifusorEditado)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(9, 732).clic_item(-1, 1).clic_en_planta(4.0, 3.0);
    g.teclas_item(4122, 3, "500").clic_aceptar(4122);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    int32_t tipo = -1;
    double caudal = -1;
    ASSERT_TRUE(difusor(&tipo, &caudal));
    EXPECT_EQ(tipo, 2);
    EXPECT_DOUBLE_EQ(caudal, 500.0);
}

// Row 19 (a test row): the network's 3D surfaces drawn in the oblique
// view, traced with ENPRUEBA.  The fan's 0.3 m circular duct gives sixteen
// strips on its circle, the 0.1 x 0.1 run its four walls, every one a
// contour of four vertices, each vertex with its projection (x + y,
// z + y/2).  The hidden-line pass (the 3D viewer's) leaves the pieces that
// nothing in front covers: the fan's duct is open at its top, so of its far
// wall only what shows above the near rim is left.  The far wall's line at
// (-r/sqrt 2, r/sqrt 2) shows at u = 0 above the near rim's point
// (r/sqrt 2, -r/sqrt 2), v = 2 - r/(2 sqrt 2): from z = 2 - r/sqrt 2 up.
GuionSesion superficies_3d()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(19, MENU_TEXTO_FIJO);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexConductos, SuperficiesEnTresDimensiones)
{
    ResultadoSesion r = corre(superficies_3d(), "headless", true);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const std::string t = en_carpeta("SUP3D.TXT");
    ASSERT_FALSE(t.empty());
    std::istringstream in(t);
    std::string linea;
    int contornos = 0, vertices = 0, circulo = 0;
    while (std::getline(in, linea)) {
        unsigned n = 0;
        double x, y, z, px, py;
        if (sscanf(linea.c_str(), "%u vertices", &n) == 1 && linea.find('(') == std::string::npos) {
            contornos++;
            EXPECT_EQ(n, 4u) << linea;
        } else if (sscanf(linea.c_str(), "(%lf, %lf, %lf) - (%lf, %lf)", &x, &y, &z, &px, &py) == 5) {
            vertices++;
            EXPECT_NEAR(px, x + y, 1e-5) << linea;
            EXPECT_NEAR(py, z + y / 2, 1e-5) << linea;
            if (std::fabs(std::hypot(x, y) - 0.15) < 1e-4) circulo++;
        } else {
            ADD_FAILURE() << linea;
        }
    }
    EXPECT_EQ(contornos, 20) << t;
    EXPECT_EQ(vertices, 80);
    EXPECT_EQ(circulo, 64);   // the strips lie on the duct's circle

    const std::string o = en_carpeta("OCULTA3D.TXT");
    ASSERT_FALSE(o.empty());
    std::istringstream oin(o);
    const double r0 = 0.15, c = r0 / std::sqrt(2.0);
    double z_lejos = 1e9;
    int piezas = 0;
    while (std::getline(oin, linea)) {
        unsigned n = 0;
        double x, y, z, px, py;
        if (sscanf(linea.c_str(), "%u vertices", &n) == 1 && linea.find('(') == std::string::npos) {
            piezas++;
            EXPECT_GE(n, 3u) << linea;
        } else if (sscanf(linea.c_str(), "(%lf, %lf, %lf) - (%lf, %lf)", &x, &y, &z, &px, &py) == 5) {
            EXPECT_NEAR(px, x + y, 1e-5) << linea;
            EXPECT_NEAR(py, z + y / 2, 1e-5) << linea;
            if (std::fabs(x + c) < 1e-5 && std::fabs(y - c) < 1e-5) z_lejos = std::min(z_lejos, z);
        } else {
            ADD_FAILURE() << linea;
        }
    }
    EXPECT_GT(piezas, 0);
    EXPECT_NEAR(z_lejos, 2.0 - c, 1e-5) << o;
}

TEST_F(TrabexConductos, SuperficiesEnTresDimensionesEnX11)
{
    VENTANAS_DE_SESION("x11");
    ResultadoSesion r = corre(superficies_3d(), "x11", true);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string t = en_carpeta("SUP3D.TXT");
    size_t n = 0;
    for (size_t p = t.find(" vertices\n"); p != std::string::npos; p = t.find(" vertices\n", p + 1)) n++;
    EXPECT_EQ(n, 20u) << t;
}

// The contours of a 3D trace (SUP3D.TXT, OCULTA3D.TXT): each "N vertices"
// line and its N points.
std::vector<prueba_zbuffer::Cara> contornos_de_traza(const std::string &t)
{
    std::vector<prueba_zbuffer::Cara> v;
    std::istringstream in(t);
    std::string linea;
    while (std::getline(in, linea)) {
        unsigned n = 0;
        prueba_zbuffer::P3 q;
        double px, py;
        if (sscanf(linea.c_str(), "%u vertices", &n) == 1 && linea.find('(') == std::string::npos)
            v.emplace_back();
        else if (!v.empty() && sscanf(linea.c_str(), "(%lf, %lf, %lf) - (%lf, %lf)", &q.x, &q.y, &q.z, &px, &py) == 5)
            v.back().push_back(q);
    }
    return v;
}

// The hidden pieces the program traced, handed to the z-buffer check as
// the result of a removal (one surface of one contour each).
std::vector<prueba_zbuffer::Cara> s_piezas;
BOOL piezas_trazadas(const array_t *, array_t *resultado, int16_t, int)
{
    for (const prueba_zbuffer::Cara &c : s_piezas) {
        array_t *sup = arr_Crear(0, elem_PUNTERO, 0);
        array_t *p = arr_Crear(0, elem_PUNTO3D, 0);
        for (const prueba_zbuffer::P3 &q : c) arr_AnyadirPunto3D(p, q.x, q.y, q.z);
        arr_AnyadirPuntero(sup, p);
        arr_AnyadirPuntero(resultado, sup);
    }
    return CIERTO;
}

// Row 19 on a job whose tree has two branches, one passing in front of
// the other in the oblique view, on both backends: the walls traced, and
// the pieces the hidden-line pass leaves checked pixel by pixel against a
// z-buffer of those walls: every pixel off the edges shows the nearest
// wall, none is covered twice, the front branch is whole and the one
// behind is cut where the front one covers it.
TEST_F(TrabexConductos, DosRamasUnaDelanteDeLaOtraSoloLoVisible)
{
    for (const char *ventanas : {"headless", "x11"}) {
        SCOPED_TRACE(ventanas);
        ServidorX x;
        std::unique_ptr<EntornoPrueba> pantalla;
        if (std::string(ventanas) == "x11") {
            if (!x.arranca()) continue;
            pantalla = std::make_unique<EntornoPrueba>("DISPLAY", x.pantalla().c_str());
        }
        escribe_obra_dos_ramas();
        for (const char *f : {"SUP3D.TXT", "OCULTA3D.TXT"})
            for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en("")))
                if (e.is_regular_file() && e.path().filename() == f) std::filesystem::remove(e.path());
        ResultadoSesion r = corre(superficies_3d(), ventanas, true);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        const std::vector<prueba_zbuffer::Cara> paredes = contornos_de_traza(en_carpeta("SUP3D.TXT"));
        ASSERT_GT(paredes.size(), 16u);
        s_piezas = contornos_de_traza(en_carpeta("OCULTA3D.TXT"));
        ASSERT_FALSE(s_piezas.empty());
        std::vector<std::vector<prueba_zbuffer::Cara>> caras;
        for (const prueba_zbuffer::Cara &c : paredes) caras.push_back({c});
        const prueba_zbuffer::Comparacion c = prueba_zbuffer::compara(caras, 0, 1024, piezas_trazadas);
        EXPECT_EQ(c.dobles, 0);
        EXPECT_GE(c.acuerdo, 0.999);
        // Across x = 3 the branch's near wall (y = 0.4, z 2.6 to 3.0)
        // shows only above the front run's far top edge (y = 0.2, z = 3.0,
        // v = 3.1): from z = 3.1 - 0.4 / 2 = 2.9 up to its own top.
        double z_min = 1e9, z_max = -1e9;
        for (const prueba_zbuffer::Cara &p : s_piezas) {
            bool en_pared = true;
            for (const prueba_zbuffer::P3 &q : p) en_pared = en_pared && std::fabs(q.y - 0.4) < 1e-5;
            for (size_t k = 0; en_pared && k < p.size(); k++) {
                const prueba_zbuffer::P3 &a = p[k], &b = p[(k + 1) % p.size()];
                if ((a.x - 3.0) * (b.x - 3.0) > 0 || a.x == b.x) continue;
                const double z = a.z + (3.0 - a.x) * (b.z - a.z) / (b.x - a.x);
                z_min = std::min(z_min, z), z_max = std::max(z_max, z);
            }
        }
        EXPECT_NEAR(z_min, 2.9, 1e-5);
        EXPECT_NEAR(z_max, 3.0, 1e-5);
        // the main run's near walls (y = -0.2, in front of all) are whole:
        // the pieces on that plane cover the walls' area in (x, z)
        auto area_xz = [](const prueba_zbuffer::Cara &p) {
            double a = 0;
            for (size_t k = 0; k < p.size(); k++)
                a += p[k].x * p[(k + 1) % p.size()].z - p[(k + 1) % p.size()].x * p[k].z;
            return std::fabs(a) / 2;
        };
        auto en_plano = [](const prueba_zbuffer::Cara &p) {
            for (const prueba_zbuffer::P3 &q : p)
                if (std::fabs(q.y + 0.2) > 1e-5) return false;
            return true;
        };
        double muros = 0, vistos = 0;
        for (const prueba_zbuffer::Cara &p : paredes) muros += en_plano(p) ? area_xz(p) : 0.0;
        for (const prueba_zbuffer::Cara &p : s_piezas) vistos += en_plano(p) ? area_xz(p) : 0.0;
        EXPECT_GT(muros, 0.5);
        EXPECT_NEAR(vistos, muros, 1e-4);
        s_piezas.clear();
    }
}

// A bare horizontal duct, fed by no fan (the user has not placed one yet):
// its 3D surfaces are still drawn from its runs, and the program goes on.
TEST_F(TrabexConductos, UnConductoSinVentiladorSeDibujaEnTresDimensiones)
{
    escribe_obra_tres_plantas();
    ResultadoSesion r = corre(superficies_3d(), "headless", true);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_TRUE(r.ficheros[ERRORES].empty()) << r.ficheros[ERRORES];
    // three trees (the duct at each floor), four walls of 4 m each
    const std::vector<prueba_zbuffer::Cara> paredes = contornos_de_traza(en_carpeta("SUP3D.TXT"));
    EXPECT_GE(paredes.size(), 12u);
}

// A new horizontal duct entered with the pointer moving between its two
// clicks, as a user's does (the rubber line following it from the first
// point is put out at every move and at the second click): the duct runs
// from the first click to the second, and the job's duct stays whole.
GuionSesion entrada_con_puntero()
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(7, 730).clic_item(4118, 4).elige_popup(4118, 5, 0).clic_aceptar(4118);
    g.clic_item(-1, 0).clic_aceptar(4120);
    g.clic_en_planta(0.0, 3.0).puntero_en_planta(3.0, 3.0).puntero_en_planta(3.0, 5.0).clic_en_planta(3.0, 5.0);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexConductos, UnConductoEntradoConElPunteroEnMovimiento)
{
    for (const char *ventanas : {"headless", "x11"}) {
        SCOPED_TRACE(ventanas);
        ServidorX x;
        std::unique_ptr<EntornoPrueba> pantalla;
        if (std::string(ventanas) == "x11") {
            if (!x.arranca()) continue;
            pantalla = std::make_unique<EntornoPrueba>("DISPLAY", x.pantalla().c_str());
        }
        escribe_obra();
        ResultadoSesion r = corre(entrada_con_puntero(), ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        const std::vector<Horizontal> v = horizontales();
        ASSERT_EQ(v.size(), 2u) << r.ficheros[MENSAJES];
        EXPECT_NEAR(v[0].bx, 4.0, 0.02);
        EXPECT_NEAR(v[1].ax, 0.0, 0.02);
        EXPECT_NEAR(v[1].ay, 3.0, 0.02);
        EXPECT_NEAR(v[1].bx, 3.0, 0.02);
        EXPECT_NEAR(v[1].by, 5.0, 0.02);
    }
}

// The horizontal-duct row's fourth option has no work of its own: chosen,
// a click on the duct changes nothing, the end button brings the box back
// (the edit then opens the duct's section, cancelled), and a cancel ends
// the command; the job's duct stays as it was, and nothing says "not
// available".
TEST_F(TrabexConductos, LaFijacionDeUnConductoHorizontalNoCambiaNada)
{
    const std::vector<Horizontal> antes = horizontales();
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(7, 730).clic_item(4118, 4).elige_popup(4118, 5, 0).clic_aceptar(4118);
    g.clic_item(-1, 3).clic_en_planta(2.0, 0.1).clic(100, 100, '2');
    g.clic_item(-1, 1).clic_en_planta(2.0, 0.1).clic_item(4120, 5).clic_cancelar(4120);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const std::vector<Horizontal> v = horizontales();
    ASSERT_EQ(v.size(), antes.size());
    ASSERT_EQ(v.size(), 1u);
    EXPECT_DOUBLE_EQ(v[0].ancho, antes[0].ancho);
    EXPECT_DOUBLE_EQ(v[0].bx, antes[0].bx);
}

// New horizontal ducts from (1, 2) to (3, 2) and back again: the job keeps
// one duct between them.  Then a first click at a fresh place (5, 5) and
// the end button, which forgets it and removes the point it made; a first
// click on the existing (1, 2) and the mode left (the command cancelled):
// that point stays.  The group's set holds the two ends only.
TEST_F(TrabexConductos, UnConductoDosVecesYPrimerosPuntosAbandonados)
{
    const uint16_t antes = puntos_del_grupo();
    ASSERT_NE(antes, USHRT_MAX);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(7, 730).clic_item(4118, 4).elige_popup(4118, 5, 0).clic_aceptar(4118);
    g.clic_item(-1, 0).clic_aceptar(4120);
    g.clic_en_planta(1.0, 2.0).clic_en_planta(3.0, 2.0).clic_en_planta(3.0, 2.0).clic_en_planta(1.0, 2.0);
    g.clic_en_planta(5.0, 5.0).clic(100, 100, '2').clic_en_planta(1.0, 2.0);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<Horizontal> v = horizontales();
    ASSERT_EQ(v.size(), 2u) << r.ficheros[MENSAJES];
    EXPECT_NEAR(std::fabs(v[1].bx - v[1].ax), 2.0, 0.02);
    EXPECT_NEAR(v[1].ay, 2.0, 0.02);
    EXPECT_EQ(puntos_del_grupo(), antes + 2);
}

// A group of three floors: a fan put at the duct's origin on the lowest
// level and a diffuser at its end there go on every level of the group,
// so the listing finds three complete trees, each calculated with the
// fan's flow.  Then no tree takes another diffuser (#422#), and the
// elbows row finds none (#423#).
TEST_F(TrabexConductos, UnVentiladorYUnDifusorEnCadaNivelDeUnGrupoDeTresPlantas)
{
    escribe_obra_tres_plantas();
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 12.0, 12.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(8, 731).clic_item(-1, 0).clic_aceptar(4121).clic_en_planta(0.0, 3.0);
    g.registro(en_menu(0)).menu(9, 732).clic_item(-1, 0).clic_aceptar(4122).clic_en_planta(4.0, 3.0);
    g.clic(100, 100, '2').clic_item(-1, 0);
    g.registro(en_menu(0)).menu(10, 733);
    g.registro(en_menu(0)).menu(18, 739);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string a = arbol();
    EXPECT_EQ(a.rfind("Numero de Arboles: 3\n", 0), 0u) << a << r.ficheros[MENSAJES];
    size_t n = 0;
    for (size_t p = a.find("Q=  100.00"); p != std::string::npos; p = a.find("Q=  100.00", p + 1)) n++;
    EXPECT_EQ(n, 3u) << a;
    int32_t tipo = -1;
    double caudal = 0;
    ASSERT_TRUE(difusor(&tipo, &caudal));
    EXPECT_EQ(tipo, 2);   // a diffuser
    EXPECT_NE(r.ficheros[MENSAJES].find("admite otro difusor"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("no tiene codos ni derivaciones"), std::string::npos) << r.ficheros[MENSAJES];
}

// A vertical duct placed on the end of the horizontal duct, where its
// diffuser is: the job holds the new duct there and the horizontal duct's
// end has lost its diffuser (a duct end at a vertical duct carries no
// element of its own).
TEST_F(TrabexConductos, UnConductoVerticalQuitaLosElementosDeLosHorizontalesEnSuPunto)
{
    int32_t tipo = -1;
    double caudal = 0;
    ASSERT_TRUE(difusor(&tipo, &caudal));
    ASSERT_EQ(tipo, 2);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(6, 729).clic_item(-1, 0).clic_aceptar(4109).clic_en_planta(4.0, 0.0);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<Vertical> v = verticales();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[1].x, 4.0, 0.02);
    EXPECT_NEAR(v[1].y, 0.0, 0.02);
    ASSERT_TRUE(difusor(&tipo, &caudal));
    EXPECT_EQ(tipo, 0);
}

// The vertical-duct row's edit (its second option): the duct picked near
// its point opens its data dialog (the column edit's duct form), which is
// cancelled: the duct stays as it was; the end button (the pointer back in
// the plan first) brings the box back, and a second edit cancelled leaves
// it too.
TEST_F(TrabexConductos, EditarUnConductoVerticalYCancelarLoDejaComoEstaba)
{
    const std::vector<Vertical> antes = verticales();
    ASSERT_EQ(antes.size(), 1u);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(6, 729).clic_item(-1, 1).clic_en_planta(0.05, 0.05);
    escribe(g, 4109, 10, "20");
    g.clic_cancelar(4109).puntero_en_planta(3.0, 3.0).clic(100, 100, '2');
    g.clic_item(-1, 1).clic_en_planta(0.05, 0.05).clic_cancelar(4109);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const std::vector<Vertical> v = verticales();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].fijacion, antes[0].fijacion);
    EXPECT_DOUBLE_EQ(v[0].x, antes[0].x);
}

}  // namespace
