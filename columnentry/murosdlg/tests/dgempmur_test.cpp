// Tests of a wall's earth-pressure dialog: the definitions dialog shown
// first when none fits, a definition out of the wall's levels refused, the
// faces' cases that must agree, the walls renumbered after a deletion, and
// cancel leaving the wall's record as it was.
#include "dgempmur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "empterdg.h"
#include "utilbmp.h"
#include "listaitm.h"
#include "prueba_empujes.h"

namespace {

empuje_terreno_t *definicion(const char *n, double cota, uint16_t indCCE = 0)
{
    empuje_terreno_t *e = empter_crea(2);
    cad_libera(e->nombre);
    e->nombre = cad_duplica(n);
    situacion_t *s = e->situacion1;
    s->indCCE = indCCE;
    s->conRelleno = CIERTO;
    s->cotaRelleno = cota;
    s->densidadAparente = 1.8;
    s->densidadSumergida = 1.1;
    s->anguloRozamientoInternoGrados = 30;
    s->porcentajeEvacuacionDrenaje = 100;
    return e;
}

// The job's other walls, as the renumbering callback sees them.
void renumera(uint32_t indice, void *dato)
{
    for (empujes_muro &m : *static_cast<std::vector<empujes_muro> *>(dato)) empmu_borra_indice(&m, indice);
}

class Dgempmur : public PruebaEmpujes {
protected:
    void SetUp() override
    {
        PruebaEmpujes::SetUp();
        dgempmur_pon_observador(observador_empujes);
        empterdg_pon_observador(observador_empujes);
        muro.cotaAbajo = 0.0;
        muro.cotaArriba = 3.0;
        muro.entorno = entorno;
        muro.renumera = renumera;
        muro.datoRenumera = &otros;
        l = arr_Crear(0, elem_PUNTERO, 0);
    }
    void TearDown() override
    {
        dgempmur_pon_observador(nullptr);
        empterdg_pon_observador(nullptr);
        empter_libera_lista(l);
        PruebaEmpujes::TearDown();
    }
    void anyade(empuje_terreno_t *e) { arr_AnyadirPuntero(l, e); }
    dgempmur_muro_t muro{};
    array_t *l = nullptr;
    std::vector<empujes_muro> otros;
    empujes_muro e{EMPMU_NINGUNO, EMPMU_NINGUNO};
};

// With no definitions: text 36, then the definitions dialog; cancelling it
// opens nothing.
TEST_F(Dgempmur, SinDefinicionesSeAbreLaListaYCancelarlaNoAbreNada)
{
    int16_t lista = -1;
    pasos().push_back([&](qdlog d) {
        lista = d->id;
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    const std::string m = mensajes([&] { r = dgempmur_dialogo(&e, &muro, &l); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(lista, 1);
    EXPECT_NE(m.find(catalogo(36)), std::string::npos) << m;
    EXPECT_TRUE(pasos().empty());
    EXPECT_EQ(e.indEmpujeIzq, EMPMU_NINGUNO);
}

// Button 8 is the double-arrow image; a click on it swaps the faces.
TEST_F(Dgempmur, ElBotonDeLaFlechaCambiaLasCaras)
{
    anyade(definicion("A", 2.0));
    bool imagen = false;
    uint32_t izq = 99, der = 99;
    pasos().push_back([&](qdlog d) {
        marca(d, 6);   // the left face: "A"
        qitem it = dlg_GetItem(d, 8);
        imagen = bmc_ImagenDeItem(it) != nullptr;
        evento_t ev{};
        ev.tipo = _EVT_MOUSE;
        ev.boton = '1';
        ev.posicion = (uint32_t)(uint16_t)(it->ritem.left + 2) | ((uint32_t)(uint16_t)(it->ritem.top + 2) << 16);
        it->func(d, it, &ev);
        dlg_TerminaDlog(1);
    });
    int16_t r = -1;
    mensajes([&] { r = dgempmur_dialogo(&e, &muro, &l); });
    izq = e.indEmpujeIzq;
    der = e.indEmpujeDer;
    EXPECT_TRUE(imagen);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(izq, EMPMU_NINGUNO);
    EXPECT_EQ(der, 0u);
}

// A definition whose levels lie outside the wall cannot be chosen (text
// 40); one that fits is taken; accept stores it.
TEST_F(Dgempmur, UnaDefinicionFueraDelMuroNoSePuedeElegir)
{
    anyade(definicion("Bajo", 2.0));
    anyade(definicion("Alto", 8.0));
    bool oculto_der = false;
    uint32_t tras_fuera = 99;
    pasos().push_back([&](qdlog d) {
        oculto_der = oculto(d, 10);
        marca(d, 6);                      // the left face: the first that fits
        pop_SetSeleccion(d, 7, 1);        // "Alto" does not fit
        dlg_GetItem(d, 7)->func(d, dlg_GetItem(d, 7), NULL);
        tras_fuera = e.indEmpujeIzq;      // the wall's record is untouched meanwhile
        dlg_TerminaDlog(1);
    });
    int16_t r = -1;
    const std::string m = mensajes([&] { r = dgempmur_dialogo(&e, &muro, &l); });
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(oculto_der);
    EXPECT_EQ(tras_fuera, EMPMU_NINGUNO);
    EXPECT_NE(m.find("Alto"), std::string::npos) << m;
    EXPECT_EQ(e.indEmpujeIzq, 0u);
    EXPECT_EQ(e.indEmpujeDer, EMPMU_NINGUNO);
}

// Faces on different cases cannot be accepted (text 51); cancel then
// leaves the record as it was.
TEST_F(Dgempmur, CarasEnCasosDistintosNoSeAceptan)
{
    anyade(definicion("A", 2.0, 0));
    anyade(definicion("B", 2.0, 1));
    bool abierto = false;
    pasos().push_back([&](qdlog d) {
        marca(d, 6);
        marca(d, 9);
        pop_SetSeleccion(d, 10, 1);
        dlg_GetItem(d, 10)->func(d, dlg_GetItem(d, 10), NULL);
        abierto = dlg_TerminaDlog(1) == 0;
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    const std::string m = mensajes([&] { r = dgempmur_dialogo(&e, &muro, &l); });
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(abierto);
    EXPECT_NE(m.find(catalogo(51)), std::string::npos) << m;
    EXPECT_EQ(e.indEmpujeIzq, EMPMU_NINGUNO);
    EXPECT_EQ(e.indEmpujeDer, EMPMU_NINGUNO);
}

// Definition 2 deleted in the definitions dialog: a wall on (2, 4) reads
// (none, 3), and so do the wall being edited and its copy.
TEST_F(Dgempmur, BorrarUnaDefinicionRenumeraLosMuros)
{
    for (const char *n : {"1", "2", "3", "4"}) anyade(definicion(n, 2.0));
    otros = {{1, 3}};
    e = {1, 3};
    uint32_t copia_izq = 0, copia_der = 0;
    // the definitions dialog opened from button 1 runs inside the step:
    // its own watcher deletes definition 2 and accepts
    pasos().push_back([&](qdlog d) {
        qitem b = dlg_GetItem(d, 1);
        empterdg_pon_observador([](qdlog dl, qevt) -> int16_t {
            li_SetCeldaActual(dlg_GetItem(dl, 5), 1, 0);
            qitem menos = dlg_GetItem(dl, 3);
            menos->func(dl, menos, NULL);
            dlg_TerminaDlog(1);
            return 1;
        });
        b->func(d, b, NULL);
        empterdg_pon_observador(observador_empujes);
        copia_izq = dlg_ItemMarcado(dlg_GetItem(d, 6)) ? 1 : 0;
        copia_der = (uint32_t)pop_GetSeleccion(d, 10);
        dlg_TerminaDlog(0);
    });
    dgempmur_dialogo(&e, &muro, &l);
    EXPECT_EQ(otros[0].indEmpujeIzq, EMPMU_NINGUNO);
    EXPECT_EQ(otros[0].indEmpujeDer, 2u);
    EXPECT_EQ(e.indEmpujeIzq, EMPMU_NINGUNO);   // cancelled, yet renumbered with the list
    EXPECT_EQ(e.indEmpujeDer, 2u);
    EXPECT_EQ(copia_izq, 0u);                   // the copy too: its left face cleared
    EXPECT_EQ(copia_der, 2u);
    EXPECT_EQ(arr_GetNumElementos(l), 3u);
}

}   // namespace
