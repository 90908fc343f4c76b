// The frame editor reached from TRABEX as a user reaches it: the example
// job made calculated, given a frame file (frame 1 of group 1 the small
// two-span frame of the fixture) and, on the ground floor, one beam
// alignment of frame 1 over the floor's first beam.  In the build of
// TRABEX that pictures the editor (prueba_sesion_captura.h), the floor
// menu's beam reinforcement row and a click on that beam open the frame
// editor on the frame with its elevation drawn in the zone; the editor is
// left without changes and the program ended.  In a second session the
// frame's one bar is deleted with the delete-bar option, the frame
// recalculated and saved, and the frame file read back lacks the bar; in a
// third a bar count is typed in place over the elevation and saved.
// Headless and on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "alineacion_ejemplo.h"
#include "aliviga.h"
#include "alivigas.h"
#include "array.h"
#include "barra.h"
#include "dgedest.h"
#include "dlgport.h"
#include "estribo.h"
#include "celosia.h"
#include "fichplan.h"
#include "leeplant.h"
#include "obra.h"
#include "planta.h"
#include "plat_entrada.h"
#include "portico.h"
#include "progvar.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_fotos_dialogo.h"
#include "prueba_porticos_obra.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_ejemplo.h"
#include "uni.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "ventanas_sesion.h"
#include "viga.h"
#include "vigdatos.h"
#include "vigfich.h"
#include "../../../frames/armado/vigopc.h"   // the detailing options (floor/ has a vigopc.h of its own)

namespace {

using namespace fotos_dialogo;

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexEditorPorticos : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // Group 1's floor given one alignment of frame 1 over its first beam;
    // the middle of that beam in the plan.
    static bool alineacion(punto_t *medio)
    {
        return prueba_alineacion_grupo1(EJEMPLO, [medio](aliviga_t *a, planta_uni_t *pl) {
            a->num_tramos = 1;   // one span over that beam
            a->tramos = (int8_t *)mem_malloc(2);
            a->tramos[0] = a->tramos[1] = 1;
            const viga_t *v = alvi_viga(0, a, pl);
            if (v == NULL || v->num_puntos_org == 0 || v->num_puntos_ext == 0) return false;
            medio->x = (v->puntos_org[0].x + v->puntos_ext[0].x) / 2;
            medio->y = (v->puntos_org[0].y + v->puntos_ext[0].y) / 2;
            return true;
        });
    }
    static void de_calculo(struct portico *p)
    {
        for (uint16_t i = 0; i < p->numVigas; i++) {
            p->tramo[i].calculado = CIERTO;
            p->tramo[i].longitudes[0] = 3.7;
        }
        for (uint32_t k = 0; p->estribos != nullptr && k < arr_GetNumElementos(p->estribos); k++) {
            struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, k);
            e->desplEstribosIguales.dl = 0.20;
            e->num_cercos = e->cant_cercos = 1;
            e->numEstribosIguales = (uint16_t)(std::lround((e->dl_ext - e->dl_org) / 0.20) + 1);
        }
        if (p->celosias != nullptr) arr_DestruirPunteros(p->celosias, vig_libera_celosia);
        p->celosias = nullptr;
    }
    void prepara(punto_t *medio)
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));   // its wall would take the start to the column entry
        ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
        ASSERT_TRUE(prueba_porticos_obra(EJEMPLO, {0, 1}, 2));
        // the frame as the beam design leaves it (spans calculated, stirrups
        // at 0.20, no lattice pieces) and the detailing options beside it
        ASSERT_TRUE(vig_abre_fichero_porticos(EJEMPLO));
        struct portico *p = vig_lee_portico(1, 1);
        ASSERT_NE(p, nullptr);
        de_calculo(p);
        ASSERT_TRUE(vig_graba_portico(p, 1, 1));
        vig_libera_portico(p);
        struct opciones o = prueba_opciones_armado();
        ASSERT_TRUE(vig_graba_opciones(&o));
        ASSERT_TRUE(vig_guarda_fichero_porticos());
        vig_cierra_fichero_porticos();
        ASSERT_TRUE(alineacion(medio));
    }
    // The frame file's frame 1 of group 1 and the fixture's frame as
    // prepara wrote it, handed to f.
    static void con_portico_grabado(const std::function<void(const struct portico *, const struct portico *)> &f)
    {
        ASSERT_TRUE(vig_abre_fichero_porticos(EJEMPLO));
        struct portico *leido = vig_lee_portico(1, 1);
        struct portico *antes = prueba_portico_de_obra(1, 1);
        de_calculo(antes);
        EXPECT_NE(leido, nullptr);
        if (leido != nullptr) f(leido, antes);
        vig_libera_portico(antes);
        if (leido != nullptr) vig_libera_portico(leido);
        vig_cierra_fichero_porticos();
    }
    ResultadoSesion corre_en_planta_baja(const GuionSesion &g, const char *ventanas)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_CAPTURAS, {"EJEMPLO", "/G:1"},
                                       {PRUEBA_CAPTURA_EDITOR_PORTICO, PRUEBA_CAPTURA_EDITOR_CUENTA,
                                        PRUEBA_CAPTURA_CAJAS, ERRORES, MENSAJES},
                                       ventanas);
    }
    // The beam picked on the ground floor's plan: the editor open on frame 1
    // of group 1.
    static void abre_editor(GuionSesion &g, const punto_t &medio)
    {
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(1)).menu(7, 1517).clic_en_planta(medio.x, medio.y);
    }
    static void cierra_programa(GuionSesion &g) { g.registro(fuera_de_menus()).cierra().clic_aceptar(-1); }
    // The editor opened, the bars button (marked already) clicked, then
    // Escape: the editor left, nothing changed; the program ended.
    static void abre_y_deja(GuionSesion &g, const punto_t &medio)
    {
        abre_editor(g, medio);
        g.clic_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_BARRAS);
        g.tecla_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_BARRAS, PLAT_VK_ESCAPE);
        cierra_programa(g);
    }
};

TEST_P(TrabexEditorPorticos, LaFilaDeArmadoAbreElPorticoConSuAlzado)
{
    VENTANAS_DE_SESION(GetParam());
    punto_t medio{};
    ASSERT_NO_FATAL_FAILURE(prepara(&medio));

    GuionSesion g;
    abre_y_deja(g, medio);
    ResultadoSesion r = corre_en_planta_baja(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES]
                           << r.ficheros[PRUEBA_CAPTURA_EDITOR_PORTICO].substr(0, 400);
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    // what the elevation found in the stored frame is shown, the editor goes on
    EXPECT_NE(r.ficheros[MENSAJES].find("estribos sin forma"), std::string::npos) << r.ficheros[MENSAJES];

    // the editor opened and drew the frame's elevation in its zone
    const std::vector<Foto> fotos = lee_fotos(r.ficheros[PRUEBA_CAPTURA_EDITOR_PORTICO]);
    ASSERT_GE(fotos.size(), 1u) << r.ficheros[PRUEBA_CAPTURA_CAJAS];
    const Foto &abierto = fotos.front();
    ASSERT_TRUE(abierto.dibujos.count(DLGP_ZONA));
    size_t tinta = 0;
    for (const std::string &fila : abierto.dibujos.at(DLGP_ZONA).filas)
        for (char c : fila) tinta += c != '.';
    EXPECT_GT(tinta, 100u) << muestra(abierto.dibujos.at(DLGP_ZONA));

    // left unchanged: the frame file holds the fixture's frame
    con_portico_grabado([](const struct portico *leido, const struct portico *antes) {
        EXPECT_EQ(prueba_flujo_portico(leido), prueba_flujo_portico(antes));
    });
}

// The pointer pressed and released at (x, y) of the editor's drawing zone,
// in a window recorded 1000 x 1000 pixels that the replay scales to the
// zone's present window.
void clic_en_zona(GuionSesion &g, int x, int y)
{
    const std::string punto = std::to_string((static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x));
    for (auto [m, w] : {std::pair{0x200u, 0u}, {0x201u, 1u}, {0x202u, 0u}})
        g.registro("t\t" + std::to_string(DLGP_DIALOGO) + "\t1\t" + std::to_string(1000 + DLGP_ZONA) + "\t" +
                   std::to_string(m) + "\t" + std::to_string(w) + "\t" + punto + "\t1000\t1000\t");
}

TEST_P(TrabexEditorPorticos, UnaBarraBorradaSeGrabaEnElFicheroDePorticos)
{
    VENTANAS_DE_SESION(GetParam());
    punto_t medio{};
    ASSERT_NO_FATAL_FAILURE(prepara(&medio));

    GuionSesion g;
    abre_editor(g, medio);
    // the delete action on bars, then clicks about the bar's texts in the
    // top schedule: the first that meets them deletes the bar, the others
    // meet nothing and change nothing
    g.clic_item(DLGP_DIALOGO, DLGP_PRIMERA_ACCION + acc_BORRAR);
    for (int y = 390; y <= 450; y += 15)
        for (int x = 200; x <= 280; x += 20) clic_en_zona(g, x, y);
    // recalculated, saved, left
    g.clic_item(DLGP_DIALOGO, DLGP_CALCULAR);
    g.clic_item(DLGP_DIALOGO, DLGP_GUARDAR);
    g.tecla_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_BARRAS, PLAT_VK_ESCAPE);
    cierra_programa(g);
    ResultadoSesion r = corre_en_planta_baja(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES] << r.ficheros[PRUEBA_CAPTURA_CAJAS];
    EXPECT_EQ(r.ficheros[ERRORES], "");

    // the frame file holds the frame without its one top bar
    con_portico_grabado([&](const struct portico *leido, const struct portico *antes) {
        ASSERT_EQ(arr_GetNumElementos(antes->barras), 1u);
        const uint32_t n = leido->barras != nullptr ? arr_GetNumElementos(leido->barras) : 0;
        for (uint32_t i = 0; i < n; i++)
            EXPECT_NE(((const struct barra *)arr_GetPuntero(leido->barras, i))->tipo, BARRA_NEG)
                << r.ficheros[PRUEBA_CAPTURA_CAJAS];
        EXPECT_NE(prueba_flujo_portico(leido), prueba_flujo_portico(antes));
    });
}

// A count typed in place over the drawn elevation: the first run opens the
// editor and leaves it, and tells where the zone draws the first bar's
// count; the second picks the same beam, chooses modify, clicks that count,
// types 5, recalculates, saves and leaves; the frame file then holds 5.
TEST_P(TrabexEditorPorticos, UnaCuentaTecleadaEnElAlzadoSeGraba)
{
    VENTANAS_DE_SESION(GetParam());
    punto_t medio{};
    ASSERT_NO_FATAL_FAILURE(prepara(&medio));
    GuionSesion mira;
    abre_y_deja(mira, medio);
    ResultadoSesion r = corre_en_planta_baja(mira, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    int x = 0, y = 0, ancho = 0, alto = 0;
    unsigned antes = 0;
    ASSERT_EQ(sscanf(r.ficheros[PRUEBA_CAPTURA_EDITOR_CUENTA].c_str(), "cuenta %d %d %d %d %u", &x, &y, &ancho, &alto,
                     &antes),
              5)
        << r.ficheros[PRUEBA_CAPTURA_EDITOR_CUENTA];
    ASSERT_NE(antes, 5u);

    GuionSesion g;
    abre_editor(g, medio);
    g.clic_item(DLGP_DIALOGO, DLGP_PRIMERA_ACCION + 3);   // modify
    g.puntero_en_item(DLGP_DIALOGO, DLGP_ZONA, x, y, ancho, alto);
    g.clic_en_item(DLGP_DIALOGO, DLGP_ZONA, x, y, ancho, alto);
    // the edit in place (a box without a resource, its field 0)
    g.tecla_item(-1, 0, PLAT_VK_END);
    for (int i = 0; i < 4; i++) g.tecla_item(-1, 0, PLAT_VK_BACK);
    g.teclas_item(-1, 0, "5").tecla_item(-1, 0, PLAT_VK_RETURN);
    g.clic_item(DLGP_DIALOGO, DLGP_CALCULAR);
    g.clic_item(DLGP_DIALOGO, DLGP_GUARDAR);
    g.tecla_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_BARRAS, PLAT_VK_ESCAPE);
    cierra_programa(g);
    r = corre_en_planta_baja(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    ASSERT_TRUE(vig_abre_fichero_porticos(EJEMPLO));
    struct portico *leido = vig_lee_portico(1, 1);
    ASSERT_NE(leido, nullptr);
    ASSERT_GT(arr_GetNumElementos(leido->barras), 0u);
    EXPECT_EQ(((const struct barra *)arr_GetPuntero(leido->barras, 0))->numBarrasIguales, 5)
        << r.ficheros[MENSAJES] << r.ficheros[PRUEBA_CAPTURA_CAJAS];
    vig_libera_portico(leido);
    vig_cierra_fichero_porticos();
}

// Where the stirrup zone labels of the elevation lie in the zone item
// ("estribo i x y ancho alto" lines of the editor's capture).
struct Rotulo {
    int x = 0, y = 0, ancho = 0, alto = 0;
};
std::vector<Rotulo> rotulos_estribos(const std::string &captura)
{
    std::vector<Rotulo> v;
    std::istringstream in(captura);
    std::string linea;
    while (std::getline(in, linea)) {
        if (linea == "captura") v.clear();
        std::istringstream l(linea);
        std::string clase;
        int i = 0;
        Rotulo r;
        if (l >> clase && clase == "estribo" && l >> i >> r.x >> r.y >> r.ancho >> r.alto) v.push_back(r);
    }
    return v;
}

// The stirrup set edited from the floor plan: the editor opened from the
// floor menu's beam reinforcement row, the stirrups and modify buttons, a
// click on the first zone's label opens the stirrups dialog (3334), a new
// spacing typed and accepted, the frame recalculated keeping the change and
// saved; the frame file read back holds the new spacing.
TEST_P(TrabexEditorPorticos, EstribosEditadosYGrabados)
{
    VENTANAS_DE_SESION(GetParam());
    punto_t medio{};
    ASSERT_NO_FATAL_FAILURE(prepara(&medio));

    // a first look: where the zones' labels are drawn
    GuionSesion g1;
    g1.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g1.registro(en_menu(1)).menu(7, 1517).clic_en_planta(medio.x, medio.y);
    g1.clic_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_ESTRIBOS);
    g1.tecla_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_ESTRIBOS, PLAT_VK_ESCAPE);
    g1.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r1 = corre_en_planta_baja(g1, GetParam());
    ASSERT_EQ(r1.codigo, 0) << r1.ficheros[ERRORES] << r1.ficheros[MENSAJES];
    const std::vector<Rotulo> rotulos = rotulos_estribos(r1.ficheros[PRUEBA_CAPTURA_EDITOR_PORTICO]);
    ASSERT_FALSE(rotulos.empty()) << r1.ficheros[PRUEBA_CAPTURA_EDITOR_PORTICO].substr(0, 400);
    const Rotulo &z = rotulos.front();

    ASSERT_NO_FATAL_FAILURE(prepara(&medio));
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(1)).menu(7, 1517).clic_en_planta(medio.x, medio.y);
    g.clic_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_ESTRIBOS);
    g.clic_item(DLGP_DIALOGO, DLGP_PRIMERA_ACCION + 3);   // modify
    g.puntero_en_item(DLGP_DIALOGO, DLGP_ZONA, z.x - 1, z.y, z.ancho, z.alto);
    g.clic_en_item(DLGP_DIALOGO, DLGP_ZONA, z.x, z.y, z.ancho, z.alto);
    // the stirrups dialog: the spacing 0.15
    g.clic_item(EDEST_DIALOGO, 4).tecla_item(EDEST_DIALOGO, 4, PLAT_VK_END);
    for (int i = 0; i < 8; i++) g.tecla_item(EDEST_DIALOGO, 4, PLAT_VK_BACK);
    g.teclas_item(EDEST_DIALOGO, 4, "0.15").clic_aceptar(EDEST_DIALOGO);
    g.clic_item(DLGP_DIALOGO, DLGP_CALCULAR);
    g.clic_item(DLGP_DIALOGO, DLGP_GUARDAR);
    g.tecla_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_ESTRIBOS, PLAT_VK_ESCAPE);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_en_planta_baja(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES] << r.ficheros[PRUEBA_CAPTURA_CAJAS];
    EXPECT_EQ(r.ficheros[ERRORES], "");

    // the frame file holds a stirrup set at the new spacing
    ASSERT_TRUE(vig_abre_fichero_porticos(EJEMPLO));
    struct portico *leido = vig_lee_portico(1, 1);
    ASSERT_NE(leido, nullptr);
    int a_015 = 0;
    for (uint32_t k = 0; leido->estribos != nullptr && k < arr_GetNumElementos(leido->estribos); k++) {
        const struct estribo *e = (const struct estribo *)arr_GetPuntero(leido->estribos, k);
        if (std::fabs(e->desplEstribosIguales.dl - 0.15) < 1e-6) a_015++;
    }
    EXPECT_GE(a_015, 1) << r.ficheros[MENSAJES] << r.ficheros[PRUEBA_CAPTURA_CAJAS];
    vig_libera_portico(leido);
    vig_cierra_fichero_porticos();
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexEditorPorticos, ::testing::Values("headless", "x11"));

}  // namespace
