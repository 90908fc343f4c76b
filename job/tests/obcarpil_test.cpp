// Tests of the column loads per load case and of deleting a load case:
// removal and renumbering of column loads and of the walls' pressure
// indices, and the questions asked (the columns' and the earth-pressure
// laws', through the real question box).
#include "muros_prueba.h"

#include "cajas_obra.h"
#include "prueba_guion.h"
#include "empujter.h"
#include "obcarpil.h"
#include "plat_caja.h"

// Edits load cases on a job with three cases and two columns, then checks which column loads,
// earth-pressure laws and wall indices remain and how they are renumbered. The helpers write loads
// and laws straight into the job, while the tests delete cases through the obcce functions or the
// cases dialog. Answers to the boxes come from the shared key queue or box callback, and the count
// of boxes seen tells which questions were asked. The permission call comes before the deletion,
// as it only asks. TearDown releases what SetUp and the helpers allocated before the base fixture
// frees the rest.
class CargasPilares : public ObraMuros {
protected:
    void SetUp() override
    {
        ObraMuros::SetUp();
        o.asigCCE->numCCE = 3;
        // Zeroed records start with NULL load arrays and counts of 0, which the helpers grow and
        // TearDown tests before freeing.
        o.pilar = (pilar_t *)mem_calloc(2, sizeof(pilar_t));
        o.numPilares = 2;
        ventanas_arranca();
    }
    void TearDown() override
    {
        ventanas_para();
        // The load arrays go before the column array that holds their pointers. The pointer and
        // count are then cleared so that the base tear-down finds no columns.
        for (uint16_t i = 0; i < o.numPilares; i++) {
            if (o.pilar[i].cargaVert != NULL) mem_free(o.pilar[i].cargaVert);
            if (o.pilar[i].cargaHorz != NULL) mem_free(o.pilar[i].cargaHorz);
        }
        mem_free(o.pilar);
        o.pilar = NULL;
        o.numPilares = 0;
        ObraMuros::TearDown();
    }
    carga_vert_pilar_t *vert(uint16_t i) { return (carga_vert_pilar_t *)o.pilar[i].cargaVert; }
    // The assignment takes the address of the array pointer because it can replace the array, so
    // the local copy must be stored back afterwards. The 3 passed is the number of load cases set
    // in SetUp.
    void pon_vert(uint16_t i, uint16_t cce, int32_t tipo, double v)
    {
        carga_vert_pilar_t *c = vert(i);
        obcarpil_asigna_carga_vert(&o.pilar[i].numCargasVert, &c, cce, 3, v, tipo);
        o.pilar[i].cargaVert = c;
    }
    // A law acting in case cce, and in case segundo as well when given.
    void pon_ley(uint16_t cce, int segundo = -1)
    {
        empuje_terreno_t *e = prueba_ley_empuje(0.0, 1.0);
        e->situacion1->indCCE = cce;
        // The parameter is signed so that -1 can mean no second case while 0 stays a real one:
        // pon_ley(1, 0) gives a law in cases 1 and 0, pon_ley(2) a law in case 2 alone.
        if (segundo >= 0) {
            e->dosSituaciones = CIERTO;
            e->situacion2 = empter_crea_situacion(3);
            e->situacion2->indCCE = (uint16_t)segundo;
        }
        arr_AnyadirPuntero(o.empujes_terreno, e);
    }
    // Gives one inner list per law, in list order. The second case is read only when
    // dosSituaciones is set, because pon_ley creates situacion2 only then.
    std::vector<std::vector<int>> casos_de_leyes()
    {
        std::vector<std::vector<int>> r;
        for (uint32_t i = 0; i < arr_GetNumElementos(o.empujes_terreno); i++) {
            const empuje_terreno_t *e = (const empuje_terreno_t *)arr_GetPuntero(o.empujes_terreno, i);
            r.push_back({e->situacion1->indCCE});
            if (e->dosSituaciones) r.back().push_back(e->situacion2->indCCE);
        }
        return r;
    }
    void pon_horz(uint16_t i, uint16_t cce)
    {
        pilar_t *p = &o.pilar[i];
        // The size is computed with the old count plus one, and the count rises as the new element
        // is written: the first call makes room for one record and fills element 0.
        p->cargaHorz = mem_realloc(p->cargaHorz, (p->numCargasHorz + 1) * sizeof(carga_horz_pilar_t));
        ((carga_horz_pilar_t *)p->cargaHorz)[p->numCargasHorz++] = carga_horz_pilar_t{1, CARGA_UNIFORME, cce, 2.0, 0.5, 1.5};
    }
};

TEST_F(CargasPilares, QuitarUnaComponenteMueveLaUltimaAlHueco)
{
    pon_vert(0, 0, CARGA_N, 10);
    pon_vert(0, 1, CARGA_MX, 3);
    pon_vert(0, 1, CARGA_T, 1);
    // A value of 0 removes the record. The list N, MX, T loses its middle entry and T, the last,
    // takes slot 1, so the count falls from 3 to 2.
    pon_vert(0, 1, CARGA_MX, 0);
    ASSERT_EQ(o.pilar[0].numCargasVert, 2);
    EXPECT_EQ(vert(0)[0].tipo, CARGA_N);
    EXPECT_EQ(vert(0)[1].tipo, CARGA_T);
    pon_vert(0, 0, CARGA_N, 12);   // the existing record takes the value
    EXPECT_EQ(o.pilar[0].numCargasVert, 2);
    carga_vert_pilar_t *c = vert(0);
    // Six components are set at once for case 2. The sum for that case must return just these six,
    // without the 12 of case 0 or the 1 of case 1.
    obcarpil_asigna_cargas_vert(&o.pilar[0].numCargasVert, &c, 2, 3, 1, 2, 0, 0, 5, 0);
    o.pilar[0].cargaVert = c;
    double v[6];
    obcarpil_suma_cargas_vert(o.pilar[0].numCargasVert, vert(0), 2, 3, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    const double esperado[6] = {1, 2, 0, 0, 5, 0};
    for (int i = 0; i < 6; i++) EXPECT_EQ(v[i], esperado[i]) << i;
    // The second column has no loads at all. The sum must still write all six outputs, since v
    // holds the values of the previous call.
    obcarpil_suma_cargas_vert(o.pilar[1].numCargasVert, vert(1), 0, 3, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    for (double x : v) EXPECT_EQ(x, 0.0);
    EXPECT_STREQ(obcarpil_texto_componente(CARGA_QY), "Qy");
}

TEST_F(CargasPilares, BorrarUnCasoRenumeraCargasYEmpujes)
{
    pon_vert(0, 0, CARGA_N, 10);
    pon_vert(0, 1, CARGA_MX, 3);
    pon_vert(1, 2, CARGA_N, 7);
    pon_horz(1, 0);
    pon_horz(1, 2);
    // Law 0 in case 0, law 1 in case 2, law 2 in cases 1 and 0; a wall
    // with laws 1 and 2.
    pon_ley(0);
    pon_ley(2);
    pon_ley(1, 0);
    muro_t *m = muro(0, 1);
    m->empujes->indEmpujeIzq = 1;
    m->empujes->indEmpujeDer = 2;

    plat_caja_reinicia();
    // One key for each box expected. A box too many or too few shows in the count or in keys left
    // over.
    cajas_teclas() = {PLAT_VK_RETURN, PLAT_VK_RETURN, PLAT_VK_RETURN};
    EXPECT_TRUE(obcce_se_puede_borrar_cce(0, 1, FALSO, &o));
    EXPECT_EQ(cajas_vistas(), 3) << "one question for the columns, one for the laws, the information box";
    EXPECT_TRUE(cajas_teclas().empty());
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << "no system box, which a recorded session cannot answer";
    // With case 0 gone, cases 1 and 2 become 0 and 1. The first column loses its N and its MX
    // moves to case 0; the second keeps one vertical and one horizontal load, both moved from case
    // 2 to 1.
    obcce_borra_cce(0, &o);

    ASSERT_EQ(o.pilar[0].numCargasVert, 1);
    EXPECT_EQ(vert(0)[0].cce, 0);
    EXPECT_EQ(vert(0)[0].tipo, CARGA_MX);
    EXPECT_EQ(vert(1)[0].cce, 1);
    ASSERT_EQ(o.pilar[1].numCargasHorz, 1);
    EXPECT_EQ(((carga_horz_pilar_t *)o.pilar[1].cargaHorz)[0].cce, 1);
    // Laws 0 and 2 act in case 0 and both go, law 2 in spite of its other case. Law 1 becomes law
    // 0, so the left index drops from 1 to 0 and the right one, which named law 2, is left with
    // none.
    EXPECT_EQ(m->empujes->indEmpujeIzq, 0u);
    EXPECT_EQ(m->empujes->indEmpujeDer, EMPMU_NINGUNO);
    // the law of case 2 is left, moved down to case 1 as the loads are
    EXPECT_EQ(casos_de_leyes(), (std::vector<std::vector<int>>{{1}}));

    // A refused question changes nothing; an unused case asks nothing.
    cajas_vistas() = 0;
    cajas_teclas() = {PLAT_VK_ESCAPE, PLAT_VK_RETURN};
    EXPECT_FALSE(obcce_se_puede_borrar_cce(1, 1, CIERTO, &o));
    EXPECT_EQ(cajas_vistas(), 1) << "the columns' no stops the laws' question";
    cajas_vistas() = 0;
    cajas_teclas() = {PLAT_VK_RETURN, PLAT_VK_ESCAPE};
    EXPECT_FALSE(obcce_se_puede_borrar_cce(1, 1, CIERTO, &o)) << "the laws' no";
    EXPECT_EQ(cajas_vistas(), 2);
    EXPECT_EQ(casos_de_leyes(), (std::vector<std::vector<int>>{{1}}));
    // A fourth case makes index 3 valid while no load or law refers to it.
    o.asigCCE->numCCE = 4;
    plat_caja_reinicia();
    cajas_vistas() = 0;
    cajas_teclas() = {PLAT_VK_RETURN};
    EXPECT_TRUE(obcce_se_puede_borrar_cce(3, 1, FALSO, &o));
    EXPECT_EQ(cajas_vistas(), 1) << "the information box alone";
    EXPECT_TRUE(cajas_teclas().empty());
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    plat_caja_reinicia();
}

// The cases dialog (its last row removed, then accepted or cancelled) asks
// and deletes through the job's functions.
TEST_F(CargasPilares, ElDialogoBorraConLasFuncionesDeLaObra)
{
    pon_vert(0, 1, CARGA_N, 10);
    pon_vert(1, 2, CARGA_N, 7);
    // The cancelled pass goes first because it must leave the job as it was; the accepted pass
    // then starts from the same loads.
    for (int16_t fin : {0, 1}) {
        SCOPED_TRACE(fin);
        cajas_vistas() = 0;
        cajas_funcion() = [](qdlog) { dlg_TerminaDlog(1); };   // yes to the question about case 3
        plat_caja_reinicia();
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        // The step is registered before the dialog opens, because obcce_edita_cce returns only
        // once the dialog has been ended from inside.
        guion.paso([fin] {
            qitem quita = dlg_GetItem(dlg_GetDlogPtr(), 20);   // the last row goes
            quita->func(dlg_GetDlogPtr(), quita, nullptr);
            dlg_TerminaDlog(fin);
        });
        const BOOL r = obcce_edita_cce(&o, NULL, NULL);
        guion.quita();
        EXPECT_EQ(r, fin == 1 ? CIERTO : FALSO);
        // Removing the row asks nothing and deletes nothing by itself: a cancelled dialog shows no
        // box and keeps three cases.
        EXPECT_EQ(cajas_vistas(), fin == 1 ? 2 : 0) << "the question and the information box";
        EXPECT_EQ(o.asigCCE->numCCE, fin == 1 ? 2 : 3);
        EXPECT_EQ(o.pilar[1].numCargasVert, fin == 1 ? 0 : 1) << "the load of case 3 goes with it";
        ASSERT_EQ(o.pilar[0].numCargasVert, 1);
        // Case 1 lies below the removed index 2, so its load is neither dropped nor renumbered in
        // either pass.
        EXPECT_EQ(vert(0)[0].cce, 1);
        EXPECT_EQ(cajas_vistas(), fin == 1 ? 2 : 0) << "no law uses the case";
    }
    // The callback is shared state and would go on answering the boxes of later tests.
    cajas_funcion() = nullptr;
    plat_caja_reinicia();
}
