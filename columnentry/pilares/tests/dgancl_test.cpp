// Tests of the lap lengths dialog: the lengths it takes and how stored laps
// are shown, switching a row's kind and back, the closing check of groups
// of one diameter, cancel giving the record back, and the circular record.
#include "dgancl.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dgedpil.h"
#include "dialogos.h"
#include "dialogos_prueba.h"
#include "piezas.h"
#include "plat_ventana.h"
#include "popupitm.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "velkmsg.h"

namespace {

TEST(Dgancl, LongitudesTecleadas)
{
    struct {
        const char *texto;
        bool tomado;
        double valor;
    } casos[] = {
        {"0.025", true, 0.025}, {"0.0249", false, 0}, {"2.55", true, 2.55}, {"3.10", true, 3.10},
        {"9.99", true, 9.99},   {"10", false, 0},     {"-0.025", false, 0}, {"0.5x", false, 0},
        {"", false, 0},         {"nan", false, 0},    {"0.4567", true, 0.4567},
    };
    for (const auto &c : casos) {
        double v = -7;
        EXPECT_EQ(dgancl_lee_longitud(c.texto, &v) != FALSO, c.tomado) << "'" << c.texto << "'";
        if (c.tomado) EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        else EXPECT_EQ(v, -7);
    }
}

TEST(Dgancl, NormalizaLoGuardado)
{
    struct {
        double guardado, mostrado;
    } casos[] = {
        {0.01, 0.025}, {-0.021, -0.025}, {-0.02, 0.025}, {0.0, 0.025}, {-0.025, -0.025},
        {0.60, 0.60},  {3.10, 3.10},     {DBL_MAX, DBL_MAX}, {-1.0, -1.0},
    };
    for (const auto &c : casos) EXPECT_DOUBLE_EQ(dgancl_normaliza(c.guardado), c.mostrado) << c.guardado;
}

std::vector<std::function<void(qdlog)>> &s_pasos = guion_prueba().pasos;
int &s_eventos = guion_prueba().eventos;
std::function<void(qdlog)> termina(int16_t r)
{
    return [r](qdlog) { dlg_TerminaDlog(r); };
}

// Corner bars of diameter index 2.
tramo_result_t rectangular(double esq, int caraX, BYTE diamX, double solX, int caraY, BYTE diamY, double solY)
{
    tramo_result_t r{};
    r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    r.rr.esq = {4, 2, esq};
    r.rr.caraX = {(BYTE)caraX, diamX, solX};
    r.rr.caraY = {(BYTE)caraY, diamY, solY};
    return r;
}

class DganclDialogo : public PruebaObra {
protected:
    pantalla_planta_t pantalla_{};
    void SetUp() override
    {
        PruebaObra::SetUp();
        pantalla_dialogos_abre(unidad, &pantalla_);
        guion_reinicia();
        dgancl_pon_observador(guion_observador);
    }
    void TearDown() override
    {
        dgancl_pon_observador(NULL);
        pantalla_dialogos_cierra(&pantalla_);
        PruebaObra::TearDown();
    }
    std::string mensajes(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }
};

// Stored 0.01 (corners) shown as 0.025, -0.021 (X faces) as stopping below
// with its length hidden, a designed 3.10 m (Y faces) shown and kept; the
// pop-ups follow habilitar.  Accepted untouched, the record has the shown
// lengths.
TEST_F(DganclDialogo, MuestraLoGuardadoYLoGuardaAlAceptar)
{
    for (int16_t hab : {1, 0}) {
        SCOPED_TRACE(hab);
        s_eventos = 0;
        tramo_result_t r = rectangular(0.01, 2, 3, -0.021, 2, 4, 3.10);
        s_pasos = {[&](qdlog d) {
                       EXPECT_EQ(texto(d, 3), "4");
                       EXPECT_EQ(pop_GetSeleccion(d, 4), 1);
                       EXPECT_EQ(texto(d, 5), "0.025");
                       EXPECT_EQ(pop_GetSeleccion(d, 9), 0);
                       EXPECT_TRUE(oculto(d, 10));
                       EXPECT_TRUE(oculto(d, 11));
                       EXPECT_EQ(pop_GetSeleccion(d, 14), 1);
                       EXPECT_EQ(texto(d, 15), "3.100");
                       EXPECT_EQ(dlg_ItemHabilitado(dlg_GetItem(d, 4)) != FALSO, hab != 0);
                   },
                   termina(1)};
        EXPECT_EQ(dgancl_dialogo_solapes(NULL, &r, hab), 1);
        EXPECT_DOUBLE_EQ(r.rr.esq.solape, 0.025);
        EXPECT_DOUBLE_EQ(r.rr.caraX.solape, -0.025);
        EXPECT_DOUBLE_EQ(r.rr.caraY.solape, 3.10);
    }
}

// A row switched to stopping below and back gets its length again; a
// length outside the range is refused and the row keeps its own.
TEST_F(DganclDialogo, CambioDeClaseYVuelta)
{
    tramo_result_t r = rectangular(0.75, 0, 0, 0, 0, 0, 0);
    s_pasos = {[&](qdlog d) {
                   EXPECT_TRUE(oculto(d, 7));
                   EXPECT_TRUE(oculto(d, 12));
                   elige(d, 4, 0);
                   EXPECT_TRUE(oculto(d, 5));
                   elige(d, 4, 1);
                   EXPECT_FALSE(oculto(d, 5));
                   EXPECT_EQ(texto(d, 5), "0.750");
                   EXPECT_EQ(teclea(d, 5, "12"), "0.750");
                   EXPECT_EQ(teclea(d, 5, "4.5"), "4.500");
               },
               termina(1)};
    EXPECT_EQ(dgancl_dialogo_solapes(NULL, &r, 1), 1);
    EXPECT_DOUBLE_EQ(r.rr.esq.solape, 4.5);
    EXPECT_EQ(r.rr.caraX.solape, 0.0);   // a face without bars is not written
}

// Corners and X faces of one diameter with 0.50 and 0.60: accepting warns
// (#1631# with both labels and lengths) and stays open; a Y face of the
// same diameter equal to the corners does not.  Of different diameters the
// dialog closes.
TEST_F(DganclDialogo, GruposDelMismoDiametroConSolapesDistintos)
{
    tramo_result_t r = rectangular(0.50, 2, 2, 0.60, 2, 2, 0.50);
    int cierres = 0;
    std::string aviso = mensajes([&] {
        s_pasos = {termina(1), [&](qdlog d) {
                       cierres++;
                       teclea(d, 10, "0.50");
                   },
                   termina(1)};
        EXPECT_EQ(dgancl_dialogo_solapes(NULL, &r, 1), 1);
    });
    EXPECT_EQ(cierres, 1);
    EXPECT_NE(aviso.find(msg_texto(DGEDPIL_RECURSOS, 855)), std::string::npos) << aviso;
    EXPECT_NE(aviso.find(msg_texto(DGEDPIL_RECURSOS, 856)), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("0.500"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("0.600"), std::string::npos) << aviso;
    EXPECT_DOUBLE_EQ(r.rr.caraX.solape, 0.50);

    tramo_result_t o = rectangular(0.50, 2, 3, 0.60, 0, 0, 0);
    std::string nada = mensajes([&] {
        s_pasos = {termina(1)};
        EXPECT_EQ(dgancl_dialogo_solapes(NULL, &o, 1), 1);
    });
    EXPECT_EQ(nada, "");
}

// Cancel after edits leaves every lap exactly as stored, a lap still to
// compute included; the next run opens again.
TEST_F(DganclDialogo, CancelarDevuelveElRegistro)
{
    tramo_result_t r = rectangular(0.01, 2, 3, -1.0, 2, 4, -0.021);
    const tramo_result_t antes = r;
    s_pasos = {[&](qdlog d) {
                   EXPECT_EQ(texto(d, 10), "");   // still to compute: nothing shown
                   teclea(d, 5, "1.2");
                   teclea(d, 10, "0.8");
                   elige(d, 14, 1);
               },
               termina(0)};
    EXPECT_EQ(dgancl_dialogo_solapes(NULL, &r, 1), 0);
    EXPECT_EQ(std::memcmp(&r, &antes, sizeof r), 0);

    // accepted untouched, the lap to compute stays to compute
    s_eventos = 0;
    s_pasos = {termina(1)};
    EXPECT_EQ(dgancl_dialogo_solapes(NULL, &r, 1), 1);
    EXPECT_EQ(r.rr.caraX.solape, -1.0);
}

// A circular record: one row (the middle one), never compared.
TEST_F(DganclDialogo, RegistroCircular)
{
    tramo_result_t r{};
    r.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
    r.rc.barras = {8, 2, 0.40};
    s_pasos = {[&](qdlog d) {
                   for (int16_t id : {2, 6, 12, 16}) EXPECT_TRUE(oculto(d, id)) << id;
                   EXPECT_EQ(texto(d, 8), "8");
                   EXPECT_EQ(teclea(d, 10, "0.9"), "0.900");
               },
               termina(1)};
    EXPECT_EQ(dgancl_dialogo_solapes(NULL, &r, 1), 1);
    EXPECT_DOUBLE_EQ(r.rc.barras.solape, 0.9);
}

}  // namespace
