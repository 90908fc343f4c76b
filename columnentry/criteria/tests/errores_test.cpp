// Tests of the beam errors dialog: rows hidden for a short list, scrolling a
// long one, marking a box, the question for kinds 3, 32 and 33, cancel.
#include "dgerrvig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../jobdata/tests/guion.h"
#include "ayuda.h"
#include "dlgextns.h"
#include "errvig.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class Errores : public PruebaGuion {
protected:
    void TearDown() override
    {
        if (e.error != NULL) mem_free(e.error);
        PruebaGuion::TearDown();
    }
    // The first n kinds of the default list, all serious.
    void lista(uint16_t n)
    {
        errvigas_t *def = errvig_crea_defecto();
        ASSERT_GE(errvig_numero_errores(def), n);
        for (uint16_t i = 0; i < n; i++) errvig_asigna(errvig_indError_pos(i, def), ERRVIGA_GRAVE, &e);
        errvig_libera(def);
    }
    errvigas_t e = {0, NULL};
};

void clic(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    it->func(d, it, nullptr);
}

TEST_F(Errores, CincoTiposSinDesplazar)
{
    lista(5);
    bool oculta = false, visible = false;
    int16_t fila_cancelar = -1, fila_ultima = -1, fila_aceptar = -2;
    guion({[&](qdlog d) {
        visible = dlg_ItemVisible(dlg_GetItem(d, 3 + 4 * 4)) && dlg_ItemVisible(dlg_GetItem(d, 6 + 4 * 4));
        oculta = !dlg_ItemVisible(dlg_GetItem(d, 3 + 4 * 5)) && !dlg_ItemVisible(dlg_GetItem(d, 38));
        fila_ultima = dlg_GetItem(d, 3 + 4 * 4)->ritem.top;
        fila_cancelar = dlg_GetItem(d, 1)->ritem.top;
        fila_aceptar = dlg_GetItem(d, 0)->ritem.top;
        qitem barra = dlg_GetItem(d, 2);
        scr_SetPosicion(d, barra, 3);
        clic(d, 2);   // cannot move: the first kind still in the first row
        clic(d, 4 + 4 * 1);   // the second kind: no error
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgerrvig_errores_vigas(&e), 1);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(oculta);
    EXPECT_GT(fila_cancelar, fila_ultima);
    EXPECT_EQ(fila_aceptar, fila_cancelar);
    EXPECT_EQ(errvig_tipoError_pos(1, &e), ERRVIGA_NO);
    EXPECT_EQ(errvig_tipoError_pos(0, &e), ERRVIGA_GRAVE);
}

TEST_F(Errores, DoceTiposDesplazados)
{
    lista(12);
    std::string primero, ultimo;
    guion({[&](qdlog d) {
        qitem barra = dlg_GetItem(d, 2);
        scr_SetPosicion(d, barra, 3);
        clic(d, 2);
        primero = dlg_GetTextoItem(dlg_GetItem(d, 3));
        ultimo = dlg_GetTextoItem(dlg_GetItem(d, 3 + 4 * 8));
        clic(d, 5 + 4 * 2);   // row 2: position 5 light
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgerrvig_errores_vigas(&e), 1);
    char *n3 = errvig_texto(errvig_indError_pos(3, &e), 0);
    char *n11 = errvig_texto(errvig_indError_pos(11, &e), 0);
    EXPECT_EQ(primero, std::string(n3 != nullptr ? n3 : "").substr(0, 45));
    EXPECT_EQ(ultimo, std::string(n11 != nullptr ? n11 : "").substr(0, 45));
    if (n3 != nullptr) cad_libera(n3);
    if (n11 != nullptr) cad_libera(n11);
    EXPECT_EQ(errvig_tipoError_pos(5, &e), ERRVIGA_LEVE);
    for (uint16_t i = 0; i < 12; i++) {
        if (i != 5) {
            EXPECT_EQ(errvig_tipoError_pos(i, &e), ERRVIGA_GRAVE) << i;
        }
    }
}

// Kind 32 made light asks on acceptance; no goes back to the dialog with the
// mark kept (accepting again asks again), yes writes it; cancelled, nothing.
TEST_F(Errores, PreguntaPorLosTiposDeArmado)
{
    errvig_asigna(12, ERRVIGA_GRAVE, &e);
    errvig_asigna(32, ERRVIGA_GRAVE, &e);
    std::vector<std::string> preguntas;
    auto responde = [&preguntas](bool si) {
        return [&preguntas, si](qdlog d) {
            const char *t = di_TextoDeItem(dlg_GetItem(d, 1));
            preguntas.push_back(t != nullptr ? t : "");
            dlg_TerminaDlog(si ? 1 : 0);
        };
    };
    guion({[](qdlog d) {
               clic(d, 5 + 4 * 1);   // kind 32 light
               dlg_SetFuncDlog(d, [](qdlog d2, qevt) -> int16_t {
                   dlg_SetFuncDlog(d2, guion_hecha);
                   dlg_TerminaDlog(1);   // again, nothing touched
                   return 1;
               });
               dlg_TerminaDlog(1);
           },
           responde(false), responde(true)});
    EXPECT_EQ(dgerrvig_errores_vigas(&e), 1);
    ASSERT_EQ(preguntas.size(), 2u);
    char *n = errvig_texto(32, 0);
    EXPECT_NE(preguntas[0].find(n), std::string::npos) << preguntas[0];
    cad_libera(n);
    EXPECT_EQ(errvig_tipo_error(32, &e), ERRVIGA_LEVE);
    EXPECT_EQ(errvig_tipo_error(12, &e), ERRVIGA_GRAVE);
    // cancelled: nothing written
    guion({[](qdlog d) {
        clic(d, 4 + 4 * 0);
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(dgerrvig_errores_vigas(&e), 0);
    EXPECT_EQ(errvig_tipo_error(12, &e), ERRVIGA_GRAVE);
}

// A name of more than 45 characters is cut in its row, whole in its help.
TEST_F(Errores, NombresLargos)
{
    errvigas_t *def = errvig_crea_defecto();
    int largo = -1;
    std::string nombre;
    for (uint16_t i = 0; i < errvig_numero_errores(def) && largo < 0; i++) {
        char *n = errvig_texto(errvig_indError_pos(i, def), 0);
        if (n != nullptr && strlen(n) > 45) {
            largo = errvig_indError_pos(i, def);
            nombre = n;
        }
        if (n != nullptr) cad_libera(n);
    }
    errvig_libera(def);
    if (largo < 0) GTEST_FAIL() << "no kind has a name of more than 45 characters";
    errvig_asigna(largo, ERRVIGA_GRAVE, &e);
    std::string fila;
    guion({[&](qdlog d) {
        fila = dlg_GetTextoItem(dlg_GetItem(d, 3));
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(dgerrvig_errores_vigas(&e), 0);
    std::string corto = nombre.substr(0, 45);
    while (!corto.empty() && corto.back() == ' ') corto.pop_back();   // the item keeps no trailing blank
    EXPECT_EQ(fila, corto);
}

}   // namespace
