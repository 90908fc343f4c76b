// Tests of the beam errors dialog: rows hidden for a short list, scrolling a
// long one, marking a box, the question for kinds 3, 32 and 33, cancel.
#include "dgerrvig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../../environment/tests/prueba_pixeles.h"
#include "../../jobdata/tests/guion.h"
#include "dxcolor.h"
#include "recurgen.h"
#include "zonas.h"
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

// The layout: the boxes two cells right of the widest name, the help
// button on the first row above the first boxes, the dialog as tall as
// what it shows (5 kinds shorter than 12, both centred); each row's marked
// box filled with its severity's colour (2 none, 14 light, 4 serious), the
// other boxes not.
TEST_F(Errores, DisposicionYColores)
{
    struct medida_t {
        int ancho_nombres = 0, caja = 0, nombre = 0, celda = 0;
        int ayuda_fila = -1, ayuda_x = -1, caja_x = -2, alto = 0, centro = 0, centro_ventana = 0;
        std::vector<int> rellenos;
    };
    auto mide = [&](uint16_t n) {
        medida_t m;
        guion({[&](qdlog d) {
            // severities: position 0 none, 1 light, 2 serious
            clic(d, 4);
            clic(d, 5 + 4);
            VistaDialogo v(d);
            dlg_SeleccionaFuente(d);
            m.celda = d_FONTX();
            for (int16_t r = 0; r < std::min<int>(n, 9); r++)
                m.ancho_nombres = std::max<int>(m.ancho_nombres, (int)strlen(dlg_GetTextoItem(dlg_GetItem(d, 3 + 4 * r))));
            m.nombre = dlg_GetItem(d, 3)->ritem.left;
            m.caja = dlg_GetItem(d, 4)->ritem.left;
            int16_t f, c, alto, ancho;
            res_RectACelda(dlg_GetItem(d, 39), &f, &c, &alto, &ancho);
            m.ayuda_fila = f;
            m.ayuda_x = c;
            res_RectACelda(dlg_GetItem(d, 5), &f, &c, &alto, &ancho);
            m.caja_x = c;
            m.alto = d->rect.bottom - d->rect.top;
            m.centro = (d->rect.top + d->rect.bottom) / 2;
            for (int16_t r = 0; r < 3; r++)
                for (int16_t c = 1; c <= 3; c++) {
                    const rect16_t b = dlg_GetItem(d, (int16_t)(3 + 4 * r + c))->ritem;
                    const rect16_t dentro = {(int16_t)(b.left + 4), (int16_t)(b.top + 4), (int16_t)(b.right - 4),
                                             (int16_t)(b.bottom - 4)};
                    int color = -1;
                    for (int k : {2, 14, 4, 0})
                        if (v.cuenta(dentro, pal_Color((int16_t)k)) == (dentro.right - dentro.left) * (dentro.bottom - dentro.top))
                            color = k;
                    m.rellenos.push_back(color);
                }
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(dgerrvig_errores_vigas(&e), 0);
        return m;
    };
    lista(5);
    const medida_t cinco = mide(5);
    EXPECT_EQ(cinco.caja - cinco.nombre, (cinco.ancho_nombres + 2) * cinco.celda + 1);
    EXPECT_EQ(cinco.ayuda_x, cinco.caja_x);
    EXPECT_EQ(cinco.ayuda_fila, 0);
    EXPECT_EQ(cinco.rellenos, (std::vector<int>{2, 0, 0, 0, 14, 0, 0, 0, 4}));
    mem_free(e.error);
    e = {0, NULL};
    lista(12);
    const medida_t doce = mide(12);
    EXPECT_GT(doce.alto, cinco.alto + 3 * 14);
    EXPECT_LE(std::abs(doce.centro - cinco.centro), 2);
}

}   // namespace
