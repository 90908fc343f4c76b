// Tests of the references operation on the panel editing's test job: the
// automatic placements of its first event, a column reference dragged to a
// point and kept there as the user's, a beam label moved beside its beam,
// a trimmer reference renamed in rename mode (columns are no candidates
// then), and the end of the operation.
#include "refpilbr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../panyos/tests/prueba_panyos_obra.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "bucledlg.h"
#include "cap.h"
#include "dialogos.h"
#include "fila.h"
#include "planta.h"
#include "refbroch.h"
#include "vigopc.h"

namespace {

class OperacionReferencias : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        rpb_reinicia();
        rpb_reinicia_operacion();
        bp_asigna_altura_rotulo(0.2f);
    }
    void TearDown() override
    {
        rpb_operacion_referencias('0', -1, pl_);
        rpb_reinicia_operacion();
        rpb_reinicia();
        bp_asigna_altura_rotulo(-1.f);
        PanyosObra::TearDown();
    }
    int ev(char tecla, double x, double y)
    {
        s_prueba_pa_zona = ENTE_ZONA_DIBUJO;
        s_prueba_pa_punto = {x, y};
        return rpb_operacion_referencias(tecla, 21, pl_);
    }
    bigpilar_t *pilar(int i) { return static_cast<bigpilar_t *>(l_dato(l_nodo_posicion(i, pl_->pilares))); }
    viga_t *viga(int i) { return static_cast<viga_t *>(l_dato(l_nodo_posicion(i, pl_->vigas))); }
};

TEST_F(OperacionReferencias, ArrastraUnaReferenciaDePilar)
{
    bigpilar_t *p1 = pilar(1);
    ev('0', 10., 10.);   // the first event: automatic placements
    EXPECT_TRUE(rpb_referencias_iniciadas());
    punto_t c;
    bp_punto_rotulo(p1, CIERTO, &c);
    ev('1', c.x, c.y);          // picked
    ev('0', -1.2, -0.9);        // dragged
    EXPECT_EQ(ev('1', -1.2, -0.9), 0);   // dropped there
    punto_t d;
    EXPECT_LT(bp_rotulo(p1, &d), 0);     // placed by the user
    bp_punto_rotulo(p1, CIERTO, &c);
    EXPECT_NEAR(c.x, -1.2, 0.2);
    EXPECT_NEAR(c.y, -0.9, 0.2);
    // the operation ends and starts again: the user's place stays
    rpb_operacion_referencias('0', -1, pl_);
    EXPECT_FALSE(rpb_referencias_iniciadas());
    ev('0', 10., 10.);
    punto_t c2;
    bp_punto_rotulo(p1, CIERTO, &c2);
    EXPECT_NEAR(c2.x, c.x, 1e-9);
    EXPECT_NEAR(c2.y, c.y, 1e-9);
}

TEST_F(OperacionReferencias, MueveUnRotuloDeViga)
{
    ev('0', 10., 10.);
    viga_t *b = viga(2);   // P2-D-P3, along x = 6
    char texto[RPB_TAM_ROTULO];
    punto_t c;
    ASSERT_TRUE(rpb_posicion_rotulo_viga(b, rpb_altura_vigas(), &c, NULL, NULL, NULL, NULL, texto, FALSO, NULL, CIERTO,
                                         pl_));
    ev('1', c.x, c.y);           // the beam label is nearest
    ev('0', 6.6, 3.5);           // follows the beam
    ev('1', 6.6, 3.5);           // dropped on the right of the beam
    double dx, dy;
    uint8_t aut, lado;
    vi_posicion_rotulo(b, &dx, &dy, &aut, &lado);
    EXPECT_EQ(aut, 0);
    punto_t c2;
    ASSERT_TRUE(rpb_posicion_rotulo_viga(b, rpb_altura_vigas(), &c2, NULL, NULL, NULL, NULL, texto, FALSO, NULL,
                                         CIERTO, pl_));
    EXPECT_NEAR(c2.x, 6.6, 0.05);
    EXPECT_NEAR(c2.y, 3.5, 0.05);
}

TEST_F(OperacionReferencias, RenombraUnBrochal)
{
    ev('0', 10., 10.);
    array_t *apoyos = rpb_apoyos_brochales(pl_);
    ASSERT_GT(fil_componentes(apoyos), 0);
    apoyo_t *ap = static_cast<apoyo_t *>(fil_componente(apoyos, 1));
    ASSERT_TRUE(ap_asigna_referencia("X9", ap));
    ap_asigna_punto_referencia(ap_punto(ap), ap, 0);
    arr_DestruirSiExiste(apoyos);
    rpb_operacion_referencias('0', -1, pl_);   // the supports are read again
    // rename mode through the options dialog, the next reference B1
    con_dialogo({[] {
                    qdlog q = dlg_GetDlogPtr();
                    if (q == nullptr) return;
                    dlg_MarcaRadioId(q, 1);
                    dlg_SetTextoItem(q, dlg_GetItem(q, 2), "B1");
                    dlg_TerminaDlog(1);
                }},
                [this] {
                    ev('0', 10., 10.);
                    return ev('2', 10., 10.);
                });
    EXPECT_FALSE(rpb_modo_mover());
    const punto_t p = *ap_punto(ap);
    ev('1', p.x + 0.1, p.y + 0.1);
    EXPECT_STREQ(ap_referencia(ap)->texto, "B1");
    // columns are no candidates now
    bigpilar_t *p1 = pilar(1);
    punto_t c;
    bp_punto_rotulo(p1, CIERTO, &c);
    punto_t d0, d1;
    const int8_t antes = bp_rotulo(p1, &d0);
    ev('1', c.x, c.y);
    ev('1', c.x - 1., c.y - 1.);
    EXPECT_EQ(bp_rotulo(p1, &d1), antes);
    EXPECT_EQ(d1.x, d0.x);
}


// The dialog's renumbering: every trimmer reference again, from the
// session's running reference (not from the next reference the dialog's
// text gives the rename mode), which then goes on past them.
TEST_F(OperacionReferencias, RenumeraDesdeLaReferenciaEnCurso)
{
    ev('0', 10., 10.);
    array_t *apoyos = rpb_apoyos_brochales(pl_);
    std::vector<apoyo_t *> con;
    for (int i = 1; i <= fil_componentes(apoyos); i++) {
        apoyo_t *ap = static_cast<apoyo_t *>(fil_componente(apoyos, i));
        if (ap_lleva_referencia(ap)) con.push_back(ap);
    }
    arr_DestruirSiExiste(apoyos);
    ASSERT_GE(con.size(), 2u);
    for (apoyo_t *ap : con) ASSERT_TRUE(ap_asigna_referencia("X9", ap));
    rpb_operacion_referencias('0', -1, pl_);
    snprintf(vdefRefBase, sizeof vdefRefBase, "B5");
    snprintf(pl_->refBaseBrochal, sizeof pl_->refBaseBrochal, "B2");
    con_dialogo({[] {
                    qdlog q = dlg_GetDlogPtr();
                    if (q == nullptr) return;
                    dlg_SetTextoItem(q, dlg_GetItem(q, 2), "K1");
                    rpb_pulsa_boton_opciones(13);
                    dlg_TerminaDlog(1);
                }},
                [this] {
                    ev('0', 10., 10.);
                    return ev('2', 10., 10.);
                });
    std::set<std::string> dados;
    for (apoyo_t *ap : con) dados.insert(ap_referencia(ap)->texto);
    std::set<std::string> esperados;
    char r[4] = "B5";
    for (size_t i = 0; i < dados.size(); i++, rb_siguiente_referencia(r)) esperados.insert(r);
    EXPECT_EQ(dados, esperados);
    EXPECT_STREQ(vdefRefBase, r);   // the running reference went on past them
    snprintf(vdefRefBase, sizeof vdefRefBase, "B0");
}

// Section marks belong to the sections operation: picked when nearest in move mode, and then every event goes to that
// operation until it has stored the mark; the end of the references
// operation reaches it while it still moves one.
struct secciones_prueba_t {
    std::vector<std::pair<char, int>> eventos;
};
secciones_prueba_t s_secciones;

TEST_F(OperacionReferencias, MarcaDeSeccionMovidaPorSuOperacion)
{
    s_secciones = {};
    const rpb_secciones_t sec = {
        [](vplan_salida_t *, planta_uni_t *) {},
        [](const punto_t *p, planta_uni_t *) { return std::hypot(p->x - 3.0, p->y - 2.0); },
        [](char t, int e, planta_uni_t *) {
            s_secciones.eventos.push_back({t, e});
            return t == '1' && e > 0 ? 1 : 0;   // stored at the second click
        }};
    rpb_registra_secciones(&sec);
    ev('0', 10., 10.);
    ev('1', 3.0, 2.0);   // on the section line: nearer than any label
    ASSERT_EQ(s_secciones.eventos.size(), 1u);
    EXPECT_EQ(s_secciones.eventos[0], std::make_pair(CAP_TECLA_SELECCION, 0));
    ev('0', 4.0, 2.0);
    ev('1', 4.0, 2.0);
    ASSERT_EQ(s_secciones.eventos.size(), 3u);
    EXPECT_EQ(s_secciones.eventos[2], std::make_pair('1', 21));
    // picked again, then the operation ends: the move hears of it
    ev('1', 3.0, 2.0);
    rpb_operacion_referencias('0', -1, pl_);
    ASSERT_EQ(s_secciones.eventos.size(), 5u);
    EXPECT_EQ(s_secciones.eventos[4].second, -1);
    rpb_registra_secciones(nullptr);
}

}  // namespace
