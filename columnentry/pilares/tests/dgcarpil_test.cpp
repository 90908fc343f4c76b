// Tests of the horizontal loads of a column: the closing check as a table
// of loads, and the dialog driven by its events: a new load refused until
// it has a value, a value typed with the sense reversed, a level out of the
// column not taken, seven loads scrolling the rows, deleting the last and
// the only load, the kind chooser, and cancel leaving the column and the
// job's load cases as they were.
#include "dgcarpil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialogos_prueba.h"
#include "genusfon.h"
#include "asigcce.h"
#include "bucledlg.h"
#include "convers.h"
#include "ctlcompu.h"
#include "dialogos.h"
#include "dlgextns.h"
#include "pilares_prueba.h"
#include "plat_ventana.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "recurgen.h"

namespace {

carga_horz_pilar_t carga(int32_t forma, uint16_t cce, double valor, double z1, double z2 = 0.0)
{
    return carga_horz_pilar_t{1, forma, cce, valor, z1, z2};
}

TEST(DgcarpilComprobacion, LaPrimeraCargaQueNoSePuedeAceptar)
{
    struct {
        const char *que;
        std::vector<carga_horz_pilar_t> cargas;
        int carga, texto;
    } casos[] = {
        {"bien", {carga(CARGA_PUNTUAL, 0, 5, 1), carga(CARGA_UNIFORME, 1, -2, 0, 6)}, -1, 0},
        {"sin caso", {carga(CARGA_PUNTUAL, 0, 5, 1), carga(CARGA_PUNTUAL, USHRT_MAX, 5, 1)}, 1, 1179},
        {"valor nulo", {carga(CARGA_PUNTUAL, 0, 0, 1)}, 0, 1171},
        {"uniforme de una cota", {carga(CARGA_UNIFORME, 0, 3, 2, 2)}, 0, 1172},
        {"puntual encima", {carga(CARGA_PUNTUAL, 0, 3, 6.01)}, 0, 1204},
        {"puntual en la base", {carga(CARGA_PUNTUAL, 0, 3, -0.5)}, -1, 0},
        {"uniforme que baja de la base", {carga(CARGA_UNIFORME, 0, 3, 1, -0.6)}, 0, 1204},
        {"el primer fallo manda", {carga(CARGA_PUNTUAL, 0, 0, 9), carga(CARGA_PUNTUAL, USHRT_MAX, 1, 1)}, 0, 1171},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        int texto = 0;
        EXPECT_EQ(dgcarpil_comprueba_cargas(c.cargas.data(), (uint16_t)c.cargas.size(), -0.5, 6.0, &texto), c.carga);
        if (c.carga >= 0) {
            EXPECT_EQ(texto, c.texto);
        }
    }
}

std::vector<std::function<void(qdlog)>> &s_pasos = guion_prueba().pasos;
int &s_eventos = guion_prueba().eventos;
int16_t id_de(int fila, int k) { return (int16_t)(DGCARPIL_PRIMER_CONTROL + DGCARPIL_CONTROLES * fila + k); }
void clic(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    evento_t e{};
    e.tipo = _EVT_MOUSE;
    e.boton = '1';
    it->func(d, it, &e);
}

class DgcarpilDialogo : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        unidad.pon("VELKTEST", "1");
        static bool unidades = false;
        if (!unidades) conv_inicia();
        unidades = true;
        Internacional.sistema_unidades = 1;   // put back by the fixture
        pantalla_dialogos_abre(unidad, &pantalla);
        o.asigCCE = asigcce_crea(2);
        o.asigCCE->tipoCCE[0] = 0;
        o.asigCCE->tipoCCE[1] = 2;
        guion_reinicia(true);
        dgcarpil_pon_observador(guion_observador);
        p = pilar({1, 1});
    }
    void TearDown() override
    {
        dgcarpil_pon_observador(NULL);
        mem_free(p->cargaHorz);
        p->cargaHorz = NULL;
        p->numCargasHorz = 0;
        asigcce_libera(o.asigCCE);
        o.asigCCE = NULL;
        pantalla_dialogos_cierra(&pantalla);
        ObraPilares::TearDown();
    }
    int16_t edita() { return dgcarpil_edita_cargas(&o, p, 2, -0.5, cotas, NULL); }
    std::vector<carga_horz_pilar_t> cargas() const
    {
        const auto *c = static_cast<const carga_horz_pilar_t *>(p->cargaHorz);
        return std::vector<carga_horz_pilar_t>(c, c + p->numCargasHorz);
    }
    std::string mensajes(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }
    pantalla_planta_t pantalla{};
    pilar_t *p = NULL;
    double cotas[3] = {-0.5, 3.0, 6.0};
};

// A new load is a point load at the bottom in the first case with value 0:
// accepting it is refused (#1171#); 120 is not taken, 12 with "<-" is -12;
// a level of 9 m is not taken, 2.5 is; accepted, the column has that load.
TEST_F(DgcarpilDialogo, UnaCargaNuevaSeCompletaYSeAcepta)
{
    std::vector<std::string> vistos;
    bool filas_ocultas = false, borra_oculto = false;
    s_pasos = {[&](qdlog d) {
                   filas_ocultas = oculto(d, id_de(0, 0));
                   borra_oculto = oculto(d, 4);
                   clic(d, 3);
                   vistos.push_back(texto(d, id_de(0, 5)));   // value
                   vistos.push_back(texto(d, id_de(0, 9)));   // level
                   vistos.push_back(oculto(d, id_de(0, 7)) ? "sin desde" : "desde");
                   vistos.push_back(oculto(d, 4) ? "borra oculto" : "borra");
               },
               [](qdlog) { dlg_TerminaDlog(1); },   // refused: value 0
               [&](qdlog d) {
                   teclea(d, id_de(0, 5), "120");
                   vistos.push_back(texto(d, id_de(0, 5)));
                   clic(d, id_de(0, 13));
                   vistos.push_back(texto(d, id_de(0, 13)));
                   teclea(d, id_de(0, 5), "12");
                   vistos.push_back(texto(d, id_de(0, 5)));
                   teclea(d, id_de(0, 9), "9");
                   vistos.push_back(texto(d, id_de(0, 9)));
                   teclea(d, id_de(0, 9), "2.5");
               },
               [](qdlog) { dlg_TerminaDlog(1); }};
    int16_t r = -1;
    const std::string m = mensajes([&] { r = edita(); });
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(filas_ocultas);
    EXPECT_TRUE(borra_oculto);
    EXPECT_EQ(vistos, (std::vector<std::string>{"0.00", "-0.5", "sin desde", "borra", "0.00", "<-", "12.00", "-0.5"}));
    EXPECT_NE(m.find("Hay una carga de valor nulo."), std::string::npos) << m;
    const auto c = cargas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].direccion, 1);
    EXPECT_EQ(c[0].forma, CARGA_PUNTUAL);
    EXPECT_EQ(c[0].cce, 0);
    EXPECT_DOUBLE_EQ(c[0].valor, conv_convierte(0, 1, -12.0));
    EXPECT_DOUBLE_EQ(c[0].cota1, 2.5);
}

// Seven loads: the seventh added scrolls the rows so that it shows in the
// last one; deleting it makes the sixth active and shown; deleting every
// load hides the rows and the delete and copy buttons.  Cancelled: the
// column keeps its one load.
TEST_F(DgcarpilDialogo, SieteCargasDesplazanLasFilasYBorrarLasQuita)
{
    p->cargaHorz = mem_malloc(sizeof(carga_horz_pilar_t));
    *static_cast<carga_horz_pilar_t *>(p->cargaHorz) = carga(CARGA_UNIFORME, 1, 4.0, 0.0, 3.0);
    p->numCargasHorz = 1;
    int16_t pos7 = -1, pos6 = -1;
    std::string fila5, desde0;
    bool vacias = false, copia_oculta = false;
    s_pasos = {[&](qdlog d) {
                   desde0 = texto(d, id_de(0, 7));
                   for (int i = 0; i < 6; i++) clic(d, 5);   // copies of the first
                   pos7 = scr_GetPosicion(scr_BarraScroll(dlg_GetItem(d, 6)));
                   teclea(d, id_de(5, 11), "2");   // the seventh's end level
                   fila5 = texto(d, id_de(5, 11));
                   clic(d, 4);
                   pos6 = scr_GetPosicion(scr_BarraScroll(dlg_GetItem(d, 6)));
                   for (int i = 0; i < 6; i++) clic(d, 4);
                   vacias = oculto(d, id_de(0, 0)) && oculto(d, id_de(5, 13));
                   copia_oculta = oculto(d, 5) && oculto(d, 4);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    EXPECT_EQ(edita(), 0);
    EXPECT_EQ(desde0, "0");
    EXPECT_EQ(pos7, 1);
    EXPECT_EQ(fila5, "2");
    EXPECT_EQ(pos6, 0);
    EXPECT_TRUE(vacias);
    EXPECT_TRUE(copia_oculta);
    const auto c = cargas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].cota2, 3.0);
}

// The kind picture opens the kind chooser: choosing the uniform kind shows
// the two levels; an end level equal to the start (or a start equal to the
// end) is not taken; with an end of 4 m it is accepted.  The job's case
// count is kept on acceptance.
TEST_F(DgcarpilDialogo, ElTipoSeEligeYLasCotasDeUnaUniformeDifieren)
{
    bool desde_visible = false;
    std::vector<std::string> vistos;
    s_pasos = {[&](qdlog d) {
                   clic(d, 3);
                   teclea(d, id_de(0, 5), "3");
                   clic(d, id_de(0, 1));   // the chooser runs; its first event:
               },
               [](qdlog d) {
                   ctl_DibujaUserItemEscala(d, dlg_GetItem(d, 1));
                   clic(d, 1);   // the uniform kind
               },
               [&](qdlog d) {
                   desde_visible = !oculto(d, id_de(0, 7)) && !oculto(d, id_de(0, 11)) && oculto(d, id_de(0, 9));
                   teclea(d, id_de(0, 11), "-0.5");
                   vistos.push_back(texto(d, id_de(0, 11)));
                   teclea(d, id_de(0, 7), "0");
                   vistos.push_back(texto(d, id_de(0, 7)));
                   teclea(d, id_de(0, 11), "4");
                   vistos.push_back(texto(d, id_de(0, 11)));
                   teclea(d, id_de(0, 5), "2.5");   // per length now
                   vistos.push_back(texto(d, id_de(0, 5)));
               },
               [](qdlog) { dlg_TerminaDlog(1); }};
    EXPECT_EQ(edita(), 1);
    EXPECT_TRUE(desde_visible);
    EXPECT_EQ(vistos, (std::vector<std::string>{"0", "-0.5", "4", "2.50"}));
    const auto c = cargas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].forma, CARGA_UNIFORME);
    EXPECT_DOUBLE_EQ(c[0].valor, conv_convierte(0, 2, 2.5));
    EXPECT_DOUBLE_EQ(c[0].cota1, -0.5);
    EXPECT_DOUBLE_EQ(c[0].cota2, 4.0);
    EXPECT_EQ(o.asigCCE->numCCE, 2);
}

}  // namespace
