// TRABEX's column row on the example job, the operations that change the
// data of the picked column or shear wall: the displacements (dialog
// 805), the references (dialog 4187) and the group range of the shear
// wall.  Each session is checked on the job read back from the drive and on
// the messages the run logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cotas.h"
#include "fobra.h"
#include "geoobra.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapunt.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

struct Elemento {
    std::string ref;
    double x = 0, y = 0, dx = 0, dy = 0;
    char arranque = 0;
    int gpi = -1, gpf = -1, plantas = -1, anchos = -1;   // the wall's geometry, its first leg's widths
};

struct Obra {
    std::vector<Elemento> pilares, pantallas;
    std::vector<bool> una_planta;   // per group, 0 the foundation
};

class TrabexDatosPilares : public SesionEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    }
    Obra lee()
    {
        Obra r;
        con_obra_ejemplo([&](obra_t &o) {
            for (uint16_t k = 0; k <= o.numGrupos; k++) r.una_planta.push_back(k > 0 && obra_numplantas_grupo(&o, k) == 1);
            for (uint16_t i = 0; i < o.numPilares; i++) {
                const pilar_t &p = o.pilar[i];
                Elemento e;
                e.ref = p.ref != NULL ? p.ref : "";
                cota_xy_punto(p.punto, &o.puntos->PunBase, &e.x, &e.y);
                e.dx = p.desplazamiento_x;
                e.dy = p.desplazamiento_y;
                e.arranque = p.cimentacion_o_apeo;
                e.gpi = p.gpi;
                e.gpf = p.gpf;
                r.pilares.push_back(e);
            }
            for (uint16_t i = 0; o.pantallas != NULL && i < o.pantallas->numGeoUsadas; i++) {
                const geoUsada_t &u = o.pantallas->geoUsada[i];
                Elemento e;
                e.ref = u.pantUsada.ref != NULL ? u.pantUsada.ref : "";
                e.dx = u.pantUsada.desplazamiento_x;
                e.dy = u.pantUsada.desplazamiento_y;
                e.arranque = u.pantUsada.cimentacion_o_apeo;
                const geo_t &t = o.pantallas->geoTipo[u.geoTipo];
                const pantalla_t *p = geo_pantalla(&t);
                e.gpi = p->gpi;
                e.gpf = p->gpf;
                e.plantas = p->numPlantas;
                const anchos_t *a = t.SegBase.numero > 0 ? (const anchos_t *)t.SegBase.lista[0].datos : NULL;
                e.anchos = a != NULL ? a->numPlantas : -1;
                r.pantallas.push_back(e);
            }
        });
        return r;
    }
    // The column row's option k (1 on) chosen in the mode on group 2.
    static void entra(GuionSesion &g, int opcion)
    {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, opcion - 1);
    }
    // The option list closed, the mode left and the program closed
    // (answering the save of the group when a drawing changed).
    static void sale(GuionSesion &g, bool guarda_grupo)
    {
        g.clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        if (guarda_grupo) g.clic_aceptar(-1);
    }
    static void segundo_boton(GuionSesion &g) { g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2'); }
    static void escribe(GuionSesion &g, int16_t dialogo, int16_t item, const char *texto)
    {
        g.tecla_item(dialogo, item, PLAT_VK_END);
        for (int i = 0; i < 8; i++) g.tecla_item(dialogo, item, PLAT_VK_BACK);
        g.teclas_item(dialogo, item, texto);
    }
};

// The displacements (6): the first column takes 0.15 and -0.3; the second
// a typed 2.5 in x (beyond the dialog's 2 m: the field keeps its 0) and
// 0.2 in y; the shear wall 0.1 in x, then a cancelled dialog on the third
// column changes nothing.  Everything else keeps its offsets.
TEST_F(TrabexDatosPilares, LosDesplazamientosDelElementoElegido)
{
    const Obra antes = lee();
    ASSERT_GE(antes.pilares.size(), 3u);
    ASSERT_EQ(antes.pantallas.size(), 1u);
    for (const auto &p : antes.pilares) ASSERT_EQ(p.dx, 0.0) << p.ref;
    GuionSesion g;
    entra(g, 6);
    g.clic_en_planta(antes.pilares[0].x, antes.pilares[0].y);
    escribe(g, 805, 4, "0.15");
    escribe(g, 805, 5, "-0.3");
    g.clic_aceptar(805).clic_en_planta(antes.pilares[1].x, antes.pilares[1].y);
    escribe(g, 805, 4, "2.5");
    escribe(g, 805, 5, "0.2");
    g.clic_aceptar(805).clic_en_planta(9.0, 15.0);
    escribe(g, 805, 4, "0.1");
    g.clic_aceptar(805).clic_en_planta(antes.pilares[2].x, antes.pilares[2].y);
    escribe(g, 805, 4, "1");
    g.clic_cancelar(805);
    segundo_boton(g);
    sale(g, true);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const Obra despues = lee();
    ASSERT_EQ(despues.pilares.size(), antes.pilares.size());
    EXPECT_DOUBLE_EQ(despues.pilares[0].dx, 0.15);
    EXPECT_DOUBLE_EQ(despues.pilares[0].dy, -0.3);
    EXPECT_DOUBLE_EQ(despues.pilares[1].dx, 0.0);
    EXPECT_DOUBLE_EQ(despues.pilares[1].dy, 0.2);
    ASSERT_EQ(despues.pantallas.size(), 1u);
    EXPECT_DOUBLE_EQ(despues.pantallas[0].dx, 0.1);
    EXPECT_DOUBLE_EQ(despues.pantallas[0].dy, antes.pantallas[0].dy);
    for (size_t i = 2; i < antes.pilares.size(); i++) {
        EXPECT_EQ(despues.pilares[i].dx, antes.pilares[i].dx) << antes.pilares[i].ref;
        EXPECT_EQ(despues.pilares[i].dy, antes.pilares[i].dy) << antes.pilares[i].ref;
    }
}

// The references (10), headless and on X11: the note first; the first
// column picked opens dialog 4187 on its reference, "q1" typed with
// consecutive references; the second and third columns take q1 and q2;
// the second button opens the dialog on q3, cancelled (none in hand); the
// second button again leaves with no repeated reference.  The first
// column keeps its reference.
class TrabexReferenciasElegidas : public TrabexDatosPilares, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexReferenciasElegidas, LasReferenciasConsecutivasSeDanAlElegir)
{
    VENTANAS_DE_SESION(GetParam());
    const Obra antes = lee();
    ASSERT_GE(antes.pilares.size(), 4u);
    GuionSesion g;
    entra(g, 10);   // the note goes to the run's messages
    g.clic_en_planta(antes.pilares[0].x, antes.pilares[0].y);
    escribe(g, 4187, 3, "q1");   // the replayed keys give lower-case letters
    g.clic_item(4187, 4).clic_aceptar(4187);
    g.clic_en_planta(antes.pilares[1].x, antes.pilares[1].y);
    g.clic_en_planta(antes.pilares[2].x, antes.pilares[2].y);
    segundo_boton(g);
    g.clic_cancelar(4187);
    segundo_boton(g);
    sale(g, true);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("mismo nombre"), std::string::npos) << r.ficheros[MENSAJES];
    const Obra despues = lee();
    ASSERT_EQ(despues.pilares.size(), antes.pilares.size());
    EXPECT_EQ(despues.pilares[0].ref, antes.pilares[0].ref);
    EXPECT_EQ(despues.pilares[1].ref, "q1");
    EXPECT_EQ(despues.pilares[2].ref, "q2");
    for (size_t i = 3; i < antes.pilares.size(); i++) EXPECT_EQ(despues.pilares[i].ref, antes.pilares[i].ref);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexReferenciasElegidas, ::testing::Values("headless", "x11"));

// A repeated reference: the second and third columns both given "r5"
// (not consecutive, one dialog each); the second button warns (#1245#)
// and the operation stays, so the third column can be given "r9" and the
// second button then leaves.  The warning is given once.  (The replayed
// keys give lower-case letters.)
TEST_F(TrabexDatosPilares, UnaReferenciaRepetidaAvisaYNoDejaSalir)
{
    const Obra antes = lee();
    ASSERT_GE(antes.pilares.size(), 3u);
    GuionSesion g;
    entra(g, 10);
    auto da = [&](const Elemento &p, const char *ref) {
        g.clic_en_planta(p.x, p.y);
        escribe(g, 4187, 3, ref);
        g.clic_aceptar(4187).clic_en_planta(p.x, p.y);
    };
    da(antes.pilares[1], "r5");
    da(antes.pilares[2], "r5");
    segundo_boton(g);   // the warning, in the run's messages
    da(antes.pilares[2], "r9");
    segundo_boton(g);
    sale(g, true);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string &m = r.ficheros[MENSAJES];
    const size_t aviso = m.find("mismo nombre");
    EXPECT_NE(aviso, std::string::npos) << m;
    EXPECT_EQ(m.find("mismo nombre", aviso + 1), std::string::npos) << m;
    const Obra despues = lee();
    ASSERT_EQ(despues.pilares.size(), antes.pilares.size());
    EXPECT_EQ(despues.pilares[1].ref, "r5");
    EXPECT_EQ(despues.pilares[2].ref, "r9");
}

// The group range of the shear wall (12): the last end unmarked, the
// first group's pop-up on its second entry (the lowest group of one
// floor), the wall picked: its geometry starts there, on a transfer, with
// the floors below it gone from its legs' widths; the columns keep theirs.
TEST_F(TrabexDatosPilares, ElGrupoInicialDeLaPantalla)
{
    const Obra antes = lee();
    ASSERT_EQ(antes.pantallas.size(), 1u);
    const Elemento &w = antes.pantallas[0];
    ASSERT_EQ(w.gpi, 0);
    ASSERT_EQ(w.arranque, 'C');
    ASSERT_EQ(w.anchos, w.plantas);
    uint16_t primero = 0;
    for (size_t k = 1; k < antes.una_planta.size() && primero == 0; k++)
        if (antes.una_planta[k]) primero = (uint16_t)k;
    ASSERT_GT(primero, 0);
    ASSERT_LT(primero, w.gpf);
    GuionSesion g;
    entra(g, 12);
    g.clic_item(4169, 5).elige_popup(4169, 6, 1).clic_aceptar(4169);
    g.clic_en_planta(9.0, 15.0);
    segundo_boton(g);
    g.clic_cancelar(4169);
    sale(g, true);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const Obra despues = lee();
    ASSERT_EQ(despues.pantallas.size(), 1u);
    const Elemento &v = despues.pantallas[0];
    EXPECT_EQ(v.gpi, primero);
    EXPECT_EQ(v.gpf, w.gpf);
    EXPECT_EQ(v.arranque, 'A');
    uint16_t debajo = 0;
    con_obra_ejemplo([&](obra_t &o) {
        for (uint16_t k = 1; k <= primero; k++) debajo = (uint16_t)(debajo + obra_numplantas_grupo(&o, k));
    });
    EXPECT_EQ(v.plantas, w.plantas - debajo);
    EXPECT_EQ(v.anchos, v.plantas);
    ASSERT_EQ(despues.pilares.size(), antes.pilares.size());
    for (size_t i = 0; i < antes.pilares.size(); i++) {
        EXPECT_EQ(despues.pilares[i].gpi, antes.pilares[i].gpi) << antes.pilares[i].ref;
        EXPECT_EQ(despues.pilares[i].arranque, antes.pilares[i].arranque) << antes.pilares[i].ref;
    }
}

// The edit (3) of the shear wall: the click on it opens the placed-wall
// dialog on it; a reference typed and accepted is the wall's in the job
// read back, the columns as they were; cancelled, the wall is as it was.
// The operation goes on (the second button leaves it).
TEST_F(TrabexDatosPilares, LaEdicionDeLaPantallaCambiaSuReferencia)
{
    const Obra antes = lee();
    ASSERT_EQ(antes.pantallas.size(), 1u);
    for (bool acepta : {false, true}) {
        SCOPED_TRACE(acepta ? "aceptada" : "cancelada");
        GuionSesion g;
        entra(g, 3);
        g.clic_en_planta(9.0, 15.0);
        g.teclas_item(4111, 7, "qz");   // the reference, the item with the focus
        if (acepta) g.clic_aceptar(4111);
        else g.clic_cancelar(4111);
        segundo_boton(g);
        sale(g, acepta);
        ResultadoSesion r = corre(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        const Obra despues = lee();
        ASSERT_EQ(despues.pantallas.size(), 1u);
        EXPECT_EQ(despues.pantallas[0].ref, acepta ? std::string("qz") : antes.pantallas[0].ref);
        EXPECT_EQ(despues.pantallas[0].gpi, antes.pantallas[0].gpi);
        EXPECT_EQ(despues.pantallas[0].dx, antes.pantallas[0].dx);
        EXPECT_EQ(despues.pilares.size(), antes.pilares.size());
    }
}

}  // namespace
