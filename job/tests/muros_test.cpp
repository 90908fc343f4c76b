// Tests of the walls: defaults, orientation, references, copies, the
// checked setters of foundations and floors (every error leaves the wall as
// it was), support kinds, and walls under range, group and floor edits.
#include "muros_prueba.h"

#include "murgrup.h"

// Puts walls in the job that ObraMuros sets up and checks what each wall function changes and what
// it leaves alone. Floor numbers are those of the job; the helpers izq, der, apoyo and anchos
// subtract the wall's primeraPlanta and 1 to reach a storey's data. Walls made by muro() belong to
// the job and must be valid again when a test ends, because TearDown checks them, while those from
// mur_crea_defecto or mur_copia stay outside it and are freed by the test. Where a wall must be
// unchanged, its stored bytes are compared before and after.
TEST_F(ObraMuros, MuroPorDefecto)
{
    muro_t *m = muro(1, 3);
    EXPECT_EQ(m->primeraPlanta, 1);
    EXPECT_EQ(m->numPlantas, 4);
    EXPECT_STREQ(m->referencia, "Muro 1");
    EXPECT_EQ(m->tipo_cimentacion, MURO_VIGA_CIMENTACION);
    double vi, vd, h, t, k;
    mur_datos_cimentacion(m, &vi, &vd, &h, &t, &k);
    EXPECT_EQ(vi, 0.25);
    EXPECT_EQ(vd, 0.25);
    EXPECT_EQ(h, 0.5);
    EXPECT_EQ(t, 20.0);
    EXPECT_EQ(k, 1000.0);
    for (uint16_t npl = 2; npl <= 5; npl++) EXPECT_EQ(apoyo(m, npl), npl == 5 ? 8 : 1);
    EXPECT_EQ(m->empujes->indEmpujeIzq, EMPMU_NINGUNO);
    // This wall is not added to the job, yet its reference already avoids the one in use there.
    muro_t *otro = mur_crea_defecto(0, 1, &o);
    EXPECT_STREQ(otro->referencia, "Muro 2") << "unique among the job's walls";
    mur_libera(otro, &o);
    VALIDO(m);
}

TEST_F(ObraMuros, OrientacionIntercambiaIzquierdaYDerecha)
{
    // Directions 90, -80 and 0 are kept and 100, -90 and 180 are turned round, so of the two
    // vertical directions the upward one is the kept one.
    struct {
        double grados;
        bool invertido;
    } casos[] = {{90, false}, {-80, false}, {100, true}, {-90, true}, {0, false}, {180, true}};
    for (auto c : casos) {
        muro_t *m = mur_crea_defecto(1, 3, &o);
        anchos(m, 2, 0.4, 0.3);
        m->cimentacion->vueloIzquierda = 0.6;
        m->cimentacion->vueloDerecha = 0.1;
        m->empujes->indEmpujeIzq = 0;
        double a = c.grados * M_PI / 180.0;
        // The cosine is the same for 90 and -90 degrees, so p2.x is equal in both cases and y
        // alone can tell them apart.
        punto_t p1{1, 1}, p2{1 + 2 * cos(a), 1 + 2 * sin(a)};
        mur_puntos_orientados(p1, p2, m);
        SCOPED_TRACE(c.grados);
        EXPECT_EQ(m->org.x == p1.x && m->org.y == p1.y, !c.invertido);
        EXPECT_EQ(izq(m, 2), c.invertido ? 0.3 : 0.4);
        EXPECT_EQ(der(m, 2), c.invertido ? 0.4 : 0.3);
        EXPECT_EQ(m->cimentacion->vueloIzquierda, c.invertido ? 0.1 : 0.6);
        // Index 0 is a real thrust, and EMPMU_NINGUNO marks a side without one. Turning the wall
        // moves the index from left to right along with the widths and overhangs.
        EXPECT_EQ(m->empujes->indEmpujeDer, c.invertido ? 0u : EMPMU_NINGUNO);
        // Seen along the given direction, the data read as given.
        double i, d;
        mur_espesor_planta_orientado(2, m, p1, p2, &i, &d);
        EXPECT_EQ(i, 0.4);
        EXPECT_EQ(d, 0.3);
        mur_vuelos_orientados(m, p1, p2, &i, &d);
        EXPECT_EQ(i, 0.6);
        mur_libera(m, NULL);
    }
}

TEST_F(ObraMuros, IdentificadoresYReferencias)
{
    EXPECT_EQ(mur_id_libre(o.muros), 1);
    muro_t *a = muro(0, 1);
    muro_t *b = muro(0, 1);
    a->id = 3;
    b->id = 7;
    // The free identifier is the highest in use plus one, 7 + 1, and not the first gap; with no
    // walls it is 1.
    EXPECT_EQ(mur_id_libre(o.muros), 8);
    EXPECT_EQ(mur_muros_en_grupo(3, &o), nullptr) << "no wall spans group 3";
    EXPECT_EQ(mur_busca_muro(7, o.muros), b);
    EXPECT_EQ(mur_indice_muro(5, o.muros), -1);
    mur_asigna_referencia("sotano 4", a);
    char buf[MUR_TAM_REFERENCIA] = "SOTANO 4";
    // With FALSO the buffer is input as well as output: the search starts from its text and raises
    // the number until it is free, keeping the given capitals.
    mur_genera_referencia(o.muros, FALSO, buf, sizeof buf);
    EXPECT_STREQ(buf, "SOTANO 5") << "references compare without regard to case";
    // The wall passed in is left out of the search. The reference is a's, so it is taken when
    // asked for b and free when asked for a itself.
    EXPECT_TRUE(mur_referencia_usada("Sotano 4", b, o.muros));
    EXPECT_FALSE(mur_referencia_usada("Sotano 4", a, o.muros));
    mur_borra_muro(3, o.muros, &o);
    // An identifier that no wall has removes nothing, so one wall is left of the two.
    mur_borra_muro(99, o.muros, &o);
    EXPECT_EQ(arr_GetNumElementos(o.muros), 1u);
}

// Many new walls in a row: the record's answers against the plain search
// from the default at every step, over jobs whose walls clash in case, were
// named out of order or have no reference, and over runs where a wall fails
// (is not added), or walls are taken out or renamed between two answers.
TEST_F(ObraMuros, ReferenciasEnSerieComoUnaAUna)
{
    // steps: 'a' answer and add a wall with it, 'f' answer and add nothing,
    // 'u' take out the last wall, 'p' take out the first wall, 'r' rename the
    // last wall "Muro 7", 'n' add a wall "Muro 5"
    struct Caso {
        const char *nombre;
        std::vector<const char *> iniciales;   // nullptr: a wall without reference
        const char *pasos;
        const char *respuestas;   // the answers, joined by '|'
    };
    // In "uno quitado y otro puesto" the job goes from Muro 1 and Muro 2 to Muro 2 and Muro 5. The
    // number of walls is the same as before, yet the answer must fall back to Muro 1, so a record
    // that compared counts alone would give a wrong reference. The renamed wall is a similar case:
    // the count stays at 2 and Muro 2 becomes free.
    const Caso casos[] = {
        {"sin muros", {}, "aaaa", "Muro 1|Muro 2|Muro 3|Muro 4"},
        {"mayusculas y minusculas", {"MURO 1", "muro 2", "Muro 4"}, "aaa", "Muro 3|Muro 5|Muro 6"},
        {"fuera de orden", {"Muro 7", "Muro 3", "Sotano", nullptr, "Muro 1", "MURO 2"}, "aaaaa",
         "Muro 4|Muro 5|Muro 6|Muro 8|Muro 9"},
        {"un muro que falla", {"Muro 1"}, "afaffa", "Muro 2|Muro 3|Muro 3|Muro 4|Muro 4|Muro 4"},
        {"el ultimo quitado", {}, "aaaua", "Muro 1|Muro 2|Muro 3|Muro 3"},
        {"uno quitado y otro puesto", {}, "aapna", "Muro 1|Muro 2|Muro 1"},
        {"el primero quitado", {"Muro 1", "Muro 2"}, "aapaa", "Muro 3|Muro 4|Muro 1|Muro 5"},
        {"el ultimo renombrado", {}, "aafra", "Muro 1|Muro 2|Muro 3|Muro 2"},
        {"quitado y vuelto a poner", {"Muro 1"}, "auaua", "Muro 2|Muro 2|Muro 2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char *r : c.iniciales) {
            muro_t *m = muro(0, 1);
            if (r != nullptr) {
                mur_asigna_referencia(r, m);
            } else {
                // muro() has already given the wall a default reference, which the wall owns, so
                // it is freed before the pointer is cleared.
                cad_libera(m->referencia);
                m->referencia = NULL;
            }
        }
        // One record lives through all the steps of a case, since what is tested is how it follows
        // changes made to the walls behind its back.
        mur_referencias_t *serie = mur_referencias_crea();
        std::string respuestas;
        for (const char *p = c.pasos; *p != '\0'; p++) {
            // Counted before the step, so n - 1 is the last wall. The steps 'u', 'p' and 'r' need
            // at least one wall in the job.
            const uint32_t n = arr_GetNumElementos(o.muros);
            if (*p == 'u' || *p == 'p') {
                mur_borra_muro(mur_id(mur_muro(o.muros, *p == 'u' ? n - 1 : 0)), o.muros, &o);
                continue;
            }
            if (*p == 'r' || *p == 'n') {
                // The conditional evaluates one branch, so muro(0, 1) adds a wall for 'n' and not
                // for 'r'.
                mur_asigna_referencia(*p == 'r' ? "Muro 7" : "Muro 5", *p == 'r' ? mur_muro(o.muros, n - 1) : muro(0, 1));
                continue;
            }
            char plana[MUR_TAM_REFERENCIA], enSerie[MUR_TAM_REFERENCIA];
            // The plain search gives the expected answer. Both run on the same walls, before this
            // step adds any, and with CIERTO the search starts from the default, so the
            // uninitialised buffer is not read.
            mur_genera_referencia(o.muros, CIERTO, plana, sizeof plana);
            mur_genera_referencia_defecto(serie, o.muros, enSerie, sizeof enSerie);
            EXPECT_STREQ(enSerie, plana) << "step " << (p - c.pasos);
            respuestas += (respuestas.empty() ? "" : "|") + std::string(enSerie);
            // After 'f' nothing is added, so the next answer repeats: "afaffa" over Muro 1 adds 2,
            // offers 3, adds 3, offers 4 twice and adds 4.
            if (*p == 'a') mur_asigna_referencia(enSerie, muro(0, 1));
        }
        EXPECT_EQ(respuestas, c.respuestas);
        mur_referencias_libera(serie);
        mur_genera_referencias_ausentes(o.muros);   // a valid job again before it is freed
        // Empties the job, so that the next case starts with its own walls and a new record.
        mur_libera_muros_obra(&o);
    }
    // The wall made with the record takes its answer.
    mur_referencias_t *serie = mur_referencias_crea();
    muro(0, 1);
    muro_t *m = mur_crea_defecto_con_referencias(0, 1, &o, serie);
    EXPECT_STREQ(m->referencia, "Muro 2");
    mur_libera(m, &o);
    mur_referencias_libera(serie);
}

TEST_F(ObraMuros, CopiaConYSinArmado)
{
    muro_t *m = muro(1, 3);
    mur_asigna_tipo_cimentacion(MURO_ZAPATA_CORRIDA, m);
    m->cimentacion->estado_calculo = 1;
    m->cimentacion->arm_zapata_corrida = (arm_zapata_corrida_t *)mem_calloc(1, sizeof(arm_zapata_corrida_t));
    // One pointer for each storey. The wall owns the array and its entries from here on, as it
    // does the footing reinforcement above.
    m->armados = (armado2d_t **)mem_calloc(m->numPlantas, sizeof(armado2d_t *));
    for (uint16_t k = 0; k < m->numPlantas; k++) m->armados[k] = armado2d_crea();
    m->rehacerDibujo = 1;
    VALIDO(m);
    muro_t *sin = mur_copia(m, &o, FALSO);
    EXPECT_EQ(sin->cimentacion->estado_calculo, 0);
    EXPECT_EQ(sin->cimentacion->arm_zapata_corrida, nullptr);
    EXPECT_EQ(sin->armados, nullptr);
    EXPECT_EQ(sin->rehacerDibujo, 0);
    VALIDO(sin);
    muro_t *con = mur_copia(m, &o, CIERTO);
    // The copy starts with its redraw mark at 0, as the one without reinforcement shows, so the
    // source's mark is cleared to keep it out of the comparison.
    m->rehacerDibujo = 0;
    EXPECT_EQ(bytes(con), bytes(m));
    // The reinforcement is duplicated, not shared, so freeing the copy leaves the original's
    // intact for obra_libera_armados_muros.
    EXPECT_NE(con->armados[0], m->armados[0]);
    mur_libera(sin, &o);
    mur_libera(con, &o);
    obra_libera_armados_muros(&o);
    EXPECT_EQ(m->armados, nullptr);
}

TEST_F(ObraMuros, EspesoresYDiferenciasEnLosExtremos)
{
    muro_t *m = muro(1, 3);
    anchos(m, 2, 0.3, 0.25);
    anchos(m, 3, 0.2, 0.25);
    double i, d;
    EXPECT_DOUBLE_EQ(mur_espesor_planta(1, m, &i, &d), 0.55) << "the base level reads the first storey";
    mur_diferencia_anchos(1, m, &i, &d);
    EXPECT_EQ(i, 0.0);
    // The difference is the half-width of the storey minus that of the one above: 0.3 - 0.2 on the
    // left, 0.25 - 0.25 on the right. At the base level and at the top there is no pair to
    // compare, and the result is 0.
    mur_diferencia_anchos(2, m, &i, &d);
    EXPECT_DOUBLE_EQ(i, 0.1);
    EXPECT_DOUBLE_EQ(d, 0.0);
    mur_diferencia_anchos(5, m, &i, &d);
    EXPECT_EQ(i, 0.0);
    EXPECT_EQ(d, 0.0);
}

// ---------------------------------------------------------------- setters

TEST_F(ObraMuros, CadaErrorDeUnSetterDejaElMuroIntacto)
{
    muro_t *m = muro(1, 3);
    const double d0 = 0.0, d15 = 1.5, d3 = 3.0, d05 = 0.05, dneg = -0.1, d25 = 2.5, d09 = 0.9, d01 = 0.1;
    const double d45 = 0.45, d06 = 0.6, d12 = 1.2, d04 = 0.4, d004 = 0.04;
    // With 0.05 here, the third case fails away from the floor being set. A left half-width of
    // 0.04 on floor 2 gives 0.04 + 0.2 there, which is enough, but carried up to floor 5 it gives
    // 0.04 + 0.05 = 0.09, under the minimum of 0.1.
    anchos(m, 5, 0.2, 0.05);   // the top storey is narrower on the right
    struct Caso {
        const char *nombre;
        uint16_t npl;
        // A null pointer means that the value is not being set and the stored one stays.
        const double *izq, *der, *viga;
        int esperado;
    } planta[] = {
        {"espesor 1.0", 2, &d06, &d04, nullptr, MUR_ERR_ESPESOR_HA},
        {"espesor bajo", 3, &d05, &d004, nullptr, MUR_ERR_ESPESOR_HA},
        {"la planta de arriba quedaria en 0.09", 2, &d004, nullptr, nullptr, MUR_ERR_SEMIANCHO_OTRAS},
        {"semiancho negativo", 5, &dneg, &d45, nullptr, MUR_ERR_SEMIANCHO},
        {"ancho de viga, los anchos validos no se guardan", 2, &d45, &d45, &d12, MUR_ERR_ANCHO_VIGA},
        {"ancho de viga bajo", 4, nullptr, nullptr, &d01, MUR_ERR_ANCHO_VIGA},
    };
    for (const Caso &c : planta) {
        std::string antes = bytes(m);
        EXPECT_EQ(mur_asigna_datos_planta(m, &o, c.npl, c.izq, c.der, NULL, c.viga, NULL), c.esperado) << c.nombre;
        EXPECT_EQ(bytes(m), antes) << c.nombre;
    }
    // Total width over the foundation beam: 0.4 + 2 x 1.2 > 2.5.
    const double v12 = 1.2;
    std::string antes = bytes(m);
    EXPECT_EQ(mur_asigna_datos_cimentacion(m, &v12, &v12, NULL, NULL, NULL), MUR_ERR_TOTAL_VIGA);
    // The last three rows put valid values ahead of the refused one, such as an overhang of 0.9
    // before a depth of 0. A setter that stored each value as it checked it would fail the byte
    // comparison.
    struct {
        const double *vi, *vd, *h, *t, *k;
        int esperado;
    } cim[] = {
        {&dneg, nullptr, nullptr, nullptr, nullptr, MUR_ERR_VUELO},
        {&d09, &d25, nullptr, nullptr, nullptr, MUR_ERR_TOTAL_VIGA},
        {&d09, nullptr, &d0, nullptr, nullptr, MUR_ERR_CANTO},
        {nullptr, nullptr, &d3, &d0, nullptr, MUR_ERR_TENSION},
        {&d09, nullptr, &d15, &d15, &d0, MUR_ERR_BALASTO},
    };
    for (auto &c : cim) {
        EXPECT_EQ(mur_asigna_datos_cimentacion(m, c.vi, c.vd, c.h, c.t, c.k), c.esperado);
        EXPECT_EQ(bytes(m), antes);
    }
    VALIDO(m);
}

TEST_F(ObraMuros, LimitesDeEspesorPorTipoDeMuro)
{
    muro_t *ha = muro(1, 3);
    muro_t *fab = muro(1, 3, MURO_FABRICA);
    const double medio = 0.5, uno = 1.0;
    // 0.5 + 0.5 = 1.0 is refused, so for concrete the upper limit is excluded, while the lower
    // one, 0.1, is accepted below.
    EXPECT_EQ(mur_asigna_datos_planta(ha, &o, 5, &medio, &medio, NULL, NULL, NULL), MUR_ERR_ESPESOR_HA);
    // This type leaves the wall without a foundation, so the limit on the total width over a
    // foundation beam plays no part in the 2.0 case.
    mur_asigna_tipo_cimentacion(MURO_CON_VINCULACION_EXTERIOR, fab);
    EXPECT_EQ(mur_asigna_datos_planta(fab, &o, 2, &uno, &uno, NULL, NULL, NULL), 0) << "2.0 is allowed";
    const double cinco = 0.05;
    EXPECT_EQ(mur_asigna_datos_planta(ha, &o, 5, &cinco, &cinco, NULL, NULL, NULL), 0) << "0.1 is allowed";
    VALIDO(ha);
    VALIDO(fab);
}

TEST_F(ObraMuros, LosSemianchosSeArrastranSinEnsancharHaciaArriba)
{
    muro_t *m = muro(1, 3);
    const double a3 = 0.3, a15 = 0.15, a25 = 0.25;
    // A half-width may not grow going up the wall. Widening floor 2 respects that by itself, so
    // the storeys above keep their 0.2.
    ASSERT_EQ(mur_asigna_datos_planta(m, &o, 2, &a3, NULL, NULL, NULL, NULL), 0);
    for (uint16_t p = 3; p <= 5; p++) EXPECT_EQ(izq(m, p), 0.2) << p;
    anchos(m, 4, 0.1, 0.2);
    anchos(m, 5, 0.1, 0.2);
    // The left half-widths on floors 2 to 5 are 0.3, 0.2, 0.1 and 0.1 before this call and 0.15,
    // 0.15, 0.1 and 0.1 after it.
    ASSERT_EQ(mur_asigna_datos_planta(m, &o, 2, &a15, NULL, NULL, NULL, NULL), 0);
    EXPECT_EQ(izq(m, 3), 0.15);
    EXPECT_EQ(izq(m, 4), 0.1) << "the carry stops at the first storey not above the value";
    // Now 0.25 on floor 4 would stand over 0.15, so floors 2 and 3 are widened to match it. Floor
    // 5 is already narrower and stays.
    ASSERT_EQ(mur_asigna_datos_planta(m, &o, 4, &a25, NULL, NULL, NULL, NULL), 0);
    EXPECT_EQ(izq(m, 2), 0.25);
    EXPECT_EQ(izq(m, 3), 0.25) << "storeys below take a wider value";
    EXPECT_EQ(izq(m, 5), 0.1);
    VALIDO(m);
}

TEST_F(ObraMuros, TiposDeApoyoPermitidos)
{
    muro_t *m = muro(1, 5);   // storeys 2..7, group 2 of floors 2 3 4
    BOOL p[MUR_NUM_TIPOS_APOYO];
    // Returns the permitted kinds as a string of digits, in ascending order; every kind is below
    // 10, so the digits cannot be confused.
    auto lista = [&](uint16_t npl) {
        mur_tipos_apoyo_permitidos(&o, m, npl, p);
        std::string r;
        for (int t = 0; t < MUR_NUM_TIPOS_APOYO; t++)
            if (p[t]) r += std::to_string(t);
        return r;
    };
    EXPECT_EQ(lista(7), "78");
    EXPECT_EQ(lista(5), "12456");
    anchos(m, 6, 0.15, 0.2);
    anchos(m, 7, 0.15, 0.2);
    EXPECT_EQ(lista(5), "13") << "the wall narrows above floor 5";
    // Within group 2 the wall narrows on the right above floor 2, keeps its width above floor 3
    // and narrows on the left above floor 4. Each floor permits a different list, and kind 1 is
    // what they share.
    anchos(m, 3, 0.2, 0.15);
    anchos(m, 4, 0.2, 0.15);
    anchos(m, 5, 0.15, 0.15);
    anchos(m, 6, 0.15, 0.15);
    anchos(m, 7, 0.15, 0.15);
    EXPECT_EQ(lista(3), "1") << "a group allows what every floor of it allows";
    EXPECT_FALSE(mur_apoyo_con_viga(1));
    EXPECT_TRUE(mur_apoyo_con_viga(4));
    EXPECT_FALSE(mur_apoyo_con_viga(8));
    // The kinds whose side bears a slab: the beam not resting on its wall
    // (0) and the kinds with a beam; 1, 7 and 8 never take an attached width.
    std::string conLosa;
    for (int32_t t = 0; t <= 8; t++)
        if (mur_apoyo_con_losa(t)) conLosa += std::to_string(t);
    EXPECT_EQ(conLosa, "023456");
    const int32_t siete = 7;
    const double a1 = 0.1;
    m->datosPlantas[0].tipoApoyoEnMuro = 1;
    // The right half-width and the support kind go in one call. Kind 7 is accepted because floor 7
    // is the wall's top storey, where 7 and 8 are the permitted kinds.
    ASSERT_EQ(mur_asigna_datos_planta(m, &o, 7, NULL, &a1, &siete, NULL, NULL), 0);
    EXPECT_EQ(apoyo(m, 7), 7);
    VALIDO(m);
}

TEST_F(ObraMuros, CambioDeFabricaAHormigonRecorta)
{
    muro_t *m = muro(1, 3, MURO_FABRICA);
    mur_asigna_tipo_cimentacion(MURO_CON_VINCULACION_EXTERIOR, m);
    // 0.75 + 0.75 = 1.5 is valid in masonry and too thick for concrete. The change of type cuts
    // each side to 0.49, a total of 0.98, under the excluded 1.0.
    for (uint16_t p = 2; p <= 5; p++) anchos(m, p, 0.75, 0.75);
    mur_asigna_tipo(&o, m, MURO_HA_SOTANO);
    for (uint16_t p = 2; p <= 5; p++) {
        EXPECT_EQ(izq(m, p), 0.49);
        EXPECT_EQ(der(m, p), 0.49);
    }
    // A masonry wall thinner than its minimum at the bottom.
    muro_t *f = muro(1, 3, MURO_FABRICA);
    // 0.02 + 0.02 = 0.04 is under the masonry minimum of 0.05, so both sides rise to 0.025. Floors
    // 4 and 5 still have 0.2, and they come down to 0.025 too, because a storey may not be wider
    // than the one below.
    anchos(f, 2, 0.02, 0.02);
    anchos(f, 3, 0.02, 0.02);
    EXPECT_TRUE(mur_corrige_anchos(f, MURO_FABRICA));
    for (uint16_t p = 2; p <= 5; p++) EXPECT_EQ(izq(f, p), 0.025) << p;
    // The return value says whether something was changed, so a second pass over corrected widths
    // gives FALSO.
    EXPECT_FALSE(mur_corrige_anchos(f, MURO_FABRICA));
    VALIDO(m);
}

TEST_F(ObraMuros, ZapataCorridaYEstadoDeCalculo)
{
    muro_t *m = muro(1, 3);
    mur_asigna_tipo_cimentacion(MURO_ZAPATA_CORRIDA, m);
    struct {
        double vi, vd;
        bool valida;
    } casos[] = {{0.25, 1.0, true}, {0.0, 0.5, true}, {0.2, 0.5, false}, {1.1, 0.5, false}};
    for (auto c : casos) {
        // This setter stores the values without refusing them, which lets the check see invalid
        // ones. Overhangs of 0, 0.25 and 1.0 pass; 0.2 and 1.1 do not.
        mur_asigna_valores_cimentacion(c.vi, c.vd, 0.5, 20, 1000, m);
        EXPECT_EQ(mur_comprobar_datos_cimentacion_para_zapata_corrida(m), c.valida) << c.vi;
    }
    m->cimentacion->estado_calculo = 1;
    m->cimentacion->arm_zapata_corrida = (arm_zapata_corrida_t *)mem_calloc(1, sizeof(arm_zapata_corrida_t));
    const double h = 0.5, h2 = 0.6;
    // The loop left a depth of 0.5, so this call changes nothing and the calculation state stays
    // at 1. Setting 0.6 is a real change and moves it to 2, with the reinforcement still in place.
    EXPECT_EQ(mur_asigna_datos_cimentacion(m, NULL, NULL, &h, NULL, NULL), 0);
    EXPECT_EQ(mur_estado_calculo_cimentacion(m), 1);
    EXPECT_EQ(mur_asigna_datos_cimentacion(m, NULL, NULL, &h2, NULL, NULL), 0);
    EXPECT_EQ(mur_estado_calculo_cimentacion(m), 2);
    mur_asigna_tipo_cimentacion(MURO_VIGA_CIMENTACION, m);
    EXPECT_EQ(mur_estado_calculo_cimentacion(m), 0);
    EXPECT_EQ(m->cimentacion->arm_zapata_corrida, nullptr);
    VALIDO(m);
}

TEST_F(ObraMuros, CambiosDeTipoDeCimentacion)
{
    muro_t *m = muro(1, 3);
    mur_asigna_tipo_cimentacion(MURO_SIN_VINCULACION_EXTERIOR, m);
    double vi, vd, h, t, k;
    mur_datos_cimentacion(m, &vi, &vd, &h, &t, &k);
    // None of these can be negative, so a sum of 0 means that each is 0. The depth is the one
    // value this type keeps.
    EXPECT_EQ(vi + vd + t + k, 0.0);
    EXPECT_EQ(h, 0.25);
    mur_asigna_tipo_cimentacion(MURO_VIGA_CIMENTACION, m);
    mur_datos_cimentacion(m, &vi, &vd, &h, &t, &k);
    EXPECT_EQ(vi, 0.25);
    EXPECT_EQ(vd, 0.25);
    EXPECT_EQ(t, 20.0);
    EXPECT_EQ(k, 1000.0);
    // A depth of 3.0 is valid for a beam but not for a strip footing, so the change of type cuts
    // it to 2.0.
    mur_asigna_valores_cimentacion(0.25, 0.25, 3.0, 20, 1000, m);
    mur_asigna_tipo_cimentacion(MURO_ZAPATA_CORRIDA, m);
    EXPECT_EQ(m->cimentacion->canto, 2.0);
    mur_asigna_valores_cimentacion(1.5, 1.5, 1.0, 20, 1000, m);
    mur_asigna_tipo_cimentacion(MURO_VIGA_CIMENTACION, m);
    EXPECT_EQ(m->cimentacion->vueloIzquierda, 0.25) << "0.4 + 3.0 > 2.5";
    mur_asigna_tipo_cimentacion(MURO_CON_VINCULACION_EXTERIOR, m);
    EXPECT_EQ(m->cimentacion, nullptr);
    EXPECT_FALSE(mur_con_alguna_cimentacion(m));
    // The foundation was dropped by the previous type, so this one starts from defaults: the depth
    // is 0.5 and not the 1.0 set before.
    mur_asigna_tipo_cimentacion(MURO_ZAPATA_CORRIDA, m);
    EXPECT_EQ(m->cimentacion->canto, 0.5);
    EXPECT_TRUE(mur_con_viga_o_zapata(m));
    VALIDO(m);
}

TEST_F(ObraMuros, TextosDeError)
{
    // The caller owns the returned text and frees it. Floor 0 adds no prefix, and another floor
    // puts "Planta n:" in front.
    char *t = mur_texto_error(MUR_ERR_ESPESOR_FABRICA, 0);
    EXPECT_STREQ(t, "El espesor de un muro de fabrica debe estar entre 0.05 y 2 m.");
    cad_libera(t);
    t = mur_texto_error(MUR_ERR_SEMIANCHO_OTRAS, 4);
    EXPECT_EQ(std::string(t).rfind("Planta 4:", 0), 0u) << t;
    cad_libera(t);
}

// ---------------------------------------------------------------- group edits

TEST_F(ObraMuros, CambioDeRangoCopiaLaPrimeraOUltimaPlanta)
{
    muro_t *m = muro(3, 4);   // storey 6 only, on floor 5
    anchos(m, 6, 0.3, 0.3);
    mur_asigna_grupos(m, &o, 1, 4);   // down by group 2 of three floors
    EXPECT_EQ(m->primeraPlanta, 1);
    ASSERT_EQ(m->numPlantas, 5);
    for (uint16_t p = 2; p <= 6; p++) EXPECT_EQ(izq(m, p), 0.3) << p;
    EXPECT_EQ(apoyo(m, 5), 1) << "a copy of the top storey is no longer the top";
    EXPECT_EQ(apoyo(m, 6), 8);
    VALIDO(m);
    mur_asigna_grupos(m, &o, 1, 5);
    EXPECT_EQ(m->numPlantas, 6);
    EXPECT_EQ(apoyo(m, 6), 1) << "the former top storey is now intermediate";
    EXPECT_EQ(apoyo(m, 7), 8);
    // Cutting the wall at the top gives kind 7 to the storey left there, unlike the new top storey
    // made by extending it, which has 8.
    mur_asigna_grupos(m, &o, 1, 3);
    EXPECT_EQ(m->numPlantas, 4);
    EXPECT_EQ(apoyo(m, 5), 7) << "a former intermediate storey becomes the top";
    // The old range has storeys 2 to 5 and the new one storey 6 alone, so none is shared, and the
    // wall must still come out with one valid storey.
    mur_asigna_grupos(m, &o, 3, 4);
    EXPECT_EQ(m->numPlantas, 1);
    EXPECT_EQ(m->primeraPlanta, 5);
    VALIDO(m);
}

TEST_F(ObraMuros, BorrarEInsertarPlantasYGrupos)
{
    muro_t *a = muro(1, 3);   // storeys 2..5
    muro_t *b = muro(4, 5);   // storey 7
    muro_t *c = muro(0, 1);   // storey 1
    anchos(a, 2, 0.3, 0.3);
    array_t *en = mur_muros_en_grupo(2, &o);
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(arr_GetNumElementos(en), 1u);
    // Frees the list and not the walls in it, which are used again below.
    arr_Destruir(en);
    // b starts at group 4, while a passes through group 2 and no wall begins or ends there.
    EXPECT_TRUE(mur_nacen_o_mueren_muros_en_grupo(4, &o));
    EXPECT_FALSE(mur_nacen_o_mueren_muros_en_grupo(2, &o));

    // Floor 2 is a's first storey.
    mur_borra_planta(2, &o);
    obra_borra_planta(&o, 2);
    obra_resta_plantas_grupo(&o, 2, 1);
    EXPECT_EQ(a->numPlantas, 3);
    EXPECT_EQ(izq(a, 2), 0.2);
    EXPECT_EQ(a->rehacerDibujo, REH_POR_CAMBIOS_DE_ANCHOS);
    EXPECT_EQ(b->primeraPlanta, 5);
    EXPECT_EQ(c->numPlantas, 1);
    EXPECT_EQ(c->rehacerDibujo, 0);
    VALIDO(a);
    VALIDO(b);

    // A group of two floors above group 1, a's base group: copies of a's
    // first storey.
    anchos(a, 2, 0.25, 0.2);
    // Again the walls go before the floors and the group. a has storeys 2 to 4 and gains two at
    // the bottom, so 3 + 2 = 5, with its old first storey now on floor 4. b lies above and shifts
    // by one group and two floors, from 5 to 7.
    mur_inserta_grupo(1, 2, &o);
    for (int i = 0; i < 2; i++) {
        planta_t p{};
        p.altura = 3.0;
        p.horm_pilares_y_pantallas = o.horm_pilares_y_pantallas;
        p.horm_adicional = o.horm_adicional;
        p.anchoVientoX = p.anchoVientoY = -1.0;
        p.sismo = sismo_planta_;
        obra_inserta_planta(&o, 1, &p);
    }
    grupo_t g{};
    g.numPlantas = 2;
    g.sismo = sismo_grupo_;
    obra_inserta_grupo(&o, 1, &g);
    EXPECT_EQ(a->gpf, 4);
    ASSERT_EQ(a->numPlantas, 5);
    EXPECT_EQ(izq(a, 2), 0.25);
    EXPECT_EQ(izq(a, 3), 0.25);
    EXPECT_EQ(izq(a, 4), 0.25);
    EXPECT_EQ(b->gpi, 5);
    EXPECT_EQ(b->primeraPlanta, 7);
    VALIDO(a);
    VALIDO(b);
    VALIDO(c);
}

TEST_F(ObraMuros, ElArmadoDeCadaPlantaSeGuardaUnaVez)
{
    muro_t *h = muro(1, 3);                  // basement, 4 storeys
    muro_t *f = muro(1, 3, MURO_FABRICA);    // masonry
    ASSERT_EQ(h->numPlantas, 4);
    EXPECT_EQ(h->armados, nullptr);
    armado2d_t *a1 = armado2d_crea();
    // The second argument is a storey index from 0, not a floor number. On success the wall takes
    // ownership of the reinforcement.
    ASSERT_EQ(mur_pon_armado(h, 1, a1), CIERTO);   // creates the array
    ASSERT_NE(h->armados, nullptr);
    EXPECT_EQ(h->armados[0], nullptr);
    EXPECT_EQ(h->armados[1], a1);
    // A masonry storey is recorded with NULL, and the array is created all the same.
    ASSERT_EQ(mur_pon_armado(f, 2, NULL), CIERTO);
    ASSERT_NE(f->armados, nullptr);

    // each refusal leaves the wall and the reinforcement as they were
    con_informes_ = true;
    armado2d_t *otro = armado2d_crea();
    struct {
        muro_t *m;
        uint16_t j;
        armado2d_t *a;
        const char *aserto;
    } casos[] = {
        {h, 1, otro, "arr_GetPuntero(muro->armados, npl) == NULL"},   // slot taken
        {h, 4, otro, "pl < muro->numPlantas"},
        {h, 0, NULL, "armado != NULL"},       // a basement storey needs one
        {f, 0, otro, "armado == NULL"},       // a masonry storey has none
    };
    for (const auto &c : casos) {
        // Starts as CIERTO, so that FALSO can come from nowhere but the call.
        BOOL r = CIERTO;
        const std::vector<std::string> avisos = prueba_informes([&] { r = mur_pon_armado(c.m, c.j, c.a); });
        EXPECT_EQ(r, FALSO) << c.aserto;
        ASSERT_EQ(avisos.size(), 1u) << c.aserto;
        EXPECT_NE(avisos[0].find(c.aserto), std::string::npos) << avisos[0];
    }
    EXPECT_EQ(h->armados[1], a1);
    EXPECT_EQ(h->armados[0], nullptr);
    // Every call refused it, so the test still owns it.
    armado2d_libera(otro);
    // Fills the remaining slots, so that both walls are complete when the rules are checked.
    for (uint16_t j : {0, 2, 3}) ASSERT_EQ(mur_pon_armado(h, j, armado2d_crea()), CIERTO);
    for (uint16_t j : {0, 1, 3}) ASSERT_EQ(mur_pon_armado(f, j, NULL), CIERTO);
    VALIDO(h);
    VALIDO(f);
    obra_libera_armados_muros(&o);
    EXPECT_EQ(h->armados, nullptr);
    EXPECT_EQ(f->armados, nullptr);
}
