// Tests of the earth-pressure definitions dialog: its accept checks (equal
// names, incomplete situations, situation 2 below situation 1 on each
// definition's own levels), the deletions it records for the walls, and a
// cancel that puts the list back and keeps every case index below the
// cases left.
#include "empterdg.h"

#include <gtest/gtest.h>

#include <string>

#include "listaitm.h"
#include "prueba_empujes.h"

namespace {

situacion_t *relleno(double cota, double sobrecarga = 0.0)
{
    situacion_t *s = empter_crea_situacion(2);
    s->conRelleno = CIERTO;
    s->cotaRelleno = cota;
    s->densidadAparente = 1.8;
    s->densidadSumergida = 1.1;
    s->anguloRozamientoInternoGrados = 30;
    s->porcentajeEvacuacionDrenaje = 100;
    s->conSobrecarga = sobrecarga > 0 ? CIERTO : FALSO;
    s->sobrecarga = sobrecarga;
    return s;
}

// A definition named n with situation 1 a fill at cota1 and, when cota2 is
// given, a second situation of fill at cota2.
empuje_terreno_t *definicion(const char *n, double cota1, double cota2 = 0.0, uint16_t indCCE = 0)
{
    empuje_terreno_t *e = empter_crea(2);
    cad_libera(e->nombre);
    e->nombre = cad_duplica(n);
    empter_libera_situacion(e->situacion1);
    e->situacion1 = relleno(cota1);
    e->situacion1->indCCE = indCCE;
    if (cota2 != 0.0) {
        empter_pon_num_situaciones(e, CIERTO, 2);
        empter_libera_situacion(e->situacion2);
        e->situacion2 = relleno(cota2);
        e->situacion2->indCCE = indCCE;
    }
    return e;
}

array_t *lista(std::initializer_list<empuje_terreno_t *> defs)
{
    array_t *l = arr_Crear(0, elem_PUNTERO, 0);
    for (empuje_terreno_t *e : defs) arr_AnyadirPuntero(l, e);
    return l;
}

std::string nombres(const array_t *l)
{
    std::string r;
    for (uint32_t i = 0; i < arr_GetNumElementos(l); i++)
        r += std::string(i ? "," : "") + static_cast<empuje_terreno_t *>(arr_GetPuntero(l, i))->nombre;
    return r;
}

class Empterdg : public PruebaEmpujes {
protected:
    void SetUp() override
    {
        PruebaEmpujes::SetUp();
        empterdg_pon_observador(observador_empujes);
    }
    void TearDown() override
    {
        empterdg_pon_observador(nullptr);
        if (l != nullptr) empter_libera_lista(l);
        if (borrados != nullptr) arr_Destruir(borrados);
        PruebaEmpujes::TearDown();
    }
    array_t *l = nullptr;
    array_t *borrados = arr_Crear(0, elem_U_LONG, 0);
};

TEST_F(Empterdg, LasComprobacionesAlAceptar)
{
    uint32_t cual = 99;
    // equal names: the second is named
    l = lista({definicion("A", 2), definicion("B", 2), definicion("A", 3)});
    EXPECT_EQ(empterdg_comprueba(l, &cual), 38);
    EXPECT_EQ(cual, 2u);
    empter_libera_lista(l);
    // an incomplete situation
    l = lista({definicion("A", 2), definicion("B", 2)});
    static_cast<empuje_terreno_t *>(arr_GetPuntero(l, 1))->situacion1->conRelleno = FALSO;
    EXPECT_EQ(empterdg_comprueba(l, &cual), 15);
    EXPECT_EQ(cual, 1u);
    empter_libera_lista(l);
    // B's second situation fills less than its first: refused, checked on
    // B's own levels (the first line is current)
    l = lista({definicion("A", 1), definicion("B", 10, 6)});
    prueba_omite(5);   // the check's own warning with the level
    EXPECT_EQ(empterdg_comprueba(l, &cual), 56);
    EXPECT_EQ(cual, 1u);
    empter_libera_lista(l);
    l = lista({definicion("A", 1), definicion("B", 6, 10)});
    EXPECT_EQ(empterdg_comprueba(l, &cual), 0);
}

// Duplicating and accepting without a new name is refused (text 38); once
// renamed the list is accepted.
TEST_F(Empterdg, UnDuplicadoSinNombreNuevoSeRehusa)
{
    l = lista({definicion("Sotano", 2)});
    bool abierto = false;
    pasos().push_back([&](qdlog d) {
        qitem b = dlg_GetItem(d, 4);
        b->func(d, b, NULL);
        abierto = dlg_TerminaDlog(1) == 0;
    });
    pasos().push_back([&](qdlog d) {
        qitem li = dlg_GetItem(d, 5);
        char nuevo[32] = "Rampa";
        li_Lista(li)->funcCambio(5, 1, 0, nuevo);
        dlg_TerminaDlog(1);
    });
    int16_t r = -1;
    const std::string m = mensajes([&] { r = empter_dialogo_lista(&l, &entorno, borrados); });
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(abierto);
    EXPECT_NE(m.find(catalogo(38)), std::string::npos) << m;
    EXPECT_EQ(nombres(l), "Sotano,Rampa");
}

// Deleting records the index each definition had; cancel restores the
// list and records nothing.
TEST_F(Empterdg, LosBorradosSeAnotanYCancelarLosDeshace)
{
    l = lista({definicion("A", 2), definicion("B", 2), definicion("C", 2), definicion("D", 2)});
    auto borra = [](qdlog d, int16_t linea) {
        li_SetCeldaActual(dlg_GetItem(d, 5), linea, 0);
        qitem b = dlg_GetItem(d, 3);
        b->func(d, b, NULL);
    };
    pasos().push_back([&](qdlog d) {
        borra(d, 1);   // B
        borra(d, 2);   // D, now at 2
        dlg_TerminaDlog(1);
    });
    ASSERT_EQ(empter_dialogo_lista(&l, &entorno, borrados), 1);
    EXPECT_EQ(nombres(l), "A,C");
    ASSERT_EQ(arr_GetNumElementos(borrados), 2u);
    EXPECT_EQ(arr_GetULong(borrados, 0), 1u);
    EXPECT_EQ(arr_GetULong(borrados, 1), 2u);
    arr_Reducir(borrados, 0);
    pasos().push_back([&](qdlog d) {
        borra(d, 0);
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(empter_dialogo_lista(&l, &entorno, borrados), 0);
    EXPECT_EQ(nombres(l), "A,C");
    EXPECT_EQ(arr_GetNumElementos(borrados), 0u);
}

// A cancel after the cases went: an index past them drops to the last
// case; with no case left the definitions on a gone case are removed and
// recorded, so that no index is at or past the count.
TEST_F(Empterdg, CancelarTrasQuitarseLosCasos)
{
    l = lista({definicion("A", 2, 0, 0), definicion("B", 2, 0, 1)});
    pasos().push_back([&](qdlog) {
        cce->numCCE = 1;
        dlg_TerminaDlog(0);
    });
    mensajes([&] { EXPECT_EQ(empter_dialogo_lista(&l, &entorno, borrados), 0); });
    EXPECT_EQ(nombres(l), "A,B");
    EXPECT_EQ(static_cast<empuje_terreno_t *>(arr_GetPuntero(l, 1))->situacion1->indCCE, 0);
    EXPECT_EQ(arr_GetNumElementos(borrados), 0u);
    pasos().push_back([&](qdlog) {
        cce->numCCE = 0;
        dlg_TerminaDlog(0);
    });
    mensajes([&] { EXPECT_EQ(empter_dialogo_lista(&l, &entorno, borrados), 0); });
    EXPECT_EQ(nombres(l), "");
    ASSERT_EQ(arr_GetNumElementos(borrados), 2u);
    EXPECT_EQ(arr_GetULong(borrados, 0), 1u);   // from the end, as each index stood
    EXPECT_EQ(arr_GetULong(borrados, 1), 0u);
    cce->numCCE = 2;
}

}   // namespace
