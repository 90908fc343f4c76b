// Tests of the job record: creation of each kind with its defaults, the
// invariants after each step, and freeing that leaves nothing behind.
#include <gtest/gtest.h>

#include <cstring>

#include "obra.h"
#include "obramat.h"
#include "pilares.h"
#include "prueba_informes.h"
#include "prueba_miembro.h"
#include "prueba_obra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

// Creates job records on the stack, compares them with the expected defaults, fills some of them
// by hand and frees them. TearDown closes each test with the same two checks, that nothing of a
// job is still alive and that no failed check was reported, so a test must free its job before it
// ends. A test that provokes a report sets esperados_ to skip the second check. The concrete code
// lives in the global settings, which is why it is saved and restored around each test.
class Obra : public PruebaObra {
protected:
    Obra() : PruebaObra("obra (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        // The settings are loaded before the code is saved, so TearDown puts back the loaded value
        // and not one left by another test.
        conf_lee_internacional(NULL);
        norma_ = Internacional.norma;
    }
    void TearDown() override
    {
        Internacional.norma = norma_;
        EXPECT_EQ(prueba_obra_vivos(), 0);
        if (!esperados_) {
            EXPECT_EQ(registro(), "");
        }
        PruebaObra::TearDown();
    }
    int32_t norma_ = 0;
    bool esperados_ = false;   // the test expects failed checks
};

TEST_F(Obra, CadaClaseSeCreaConSusRegistrosYSeLiberaSinDejarNada)
{
    // The three valid kinds, traced as 2, 1 and 3. A job with neither flag is a reported failure
    // and has its own test.
    struct Caso {
        BOOL estructura, conductos;
    } casos[] = {{CIERTO, FALSO}, {FALSO, CIERTO}, {CIERTO, CIERTO}};
    for (const Caso &c : casos) {
        obra_t o;
        memset(&o, 0xA5, sizeof o);   // uninitialised memory is allowed
        obra_crea(&o, c.estructura, c.conductos);
        SCOPED_TRACE(c.estructura * 2 + c.conductos);
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
        EXPECT_EQ(o.calculada, FALSO);
        EXPECT_EQ(o.nombre, nullptr);
        EXPECT_EQ(o.numGrupos, 0);
        EXPECT_EQ(o.numPlantas, 0);
        EXPECT_EQ(o.puntos->numAsoc, 1);
        EXPECT_EQ(o.puntos->numNiveles, 1);
        // The base segment points at the base point inside the same record, so a plain byte copy
        // of the geometry would still point into the original.
        EXPECT_EQ(o.puntos->SegBase.puntos, &o.puntos->PunBase);
        EXPECT_EQ(obra_es_de_estructura(&o), c.estructura);
        EXPECT_EQ(obra_hay_muros(&o), FALSO);
        EXPECT_NE(obra_sismo(&o), nullptr);
        // These records are read only for jobs with structure.
        if (c.estructura) {
            EXPECT_EQ(o.datosPlanosEstr->numPlanosCargasCim, 0);
            EXPECT_EQ(o.datosPlanosEstr->numPlanosReplanteo, 0);
            EXPECT_EQ(o.desplRotulosCim->numPorticos, 0);
        }
        EXPECT_EQ(o.acero_barras_pilares.tipo, MAT_ACERO);
        EXPECT_EQ(o.acero_pernos_anclaje.tipo, MAT_ACERO_PERNOS);
        EXPECT_EQ(o.horm_adicional.tipo, MAT_HORMIGON);
        EXPECT_EQ(o.acero_perfiles_lam_pilares.tipo, MAT_ACERO_PERFIL_LAM);
        EXPECT_EQ(o.coefPilaresHorm[1], 1.0);
        EXPECT_EQ(o.coefPilaresAcero[0], 1.0);
        EXPECT_EQ(o.opc_conductos.tipo, TIP_COND_CHAPA);
        EXPECT_EQ(o.opc_conductos.valor[0], 0.2);
        EXPECT_EQ(o.opc_conductos.valor[7], 10.0);
        obra_libera(&o);
        // Counting inside the loop ties anything left behind to the kind of job that left it.
        EXPECT_EQ(prueba_obra_vivos(), 0);
        // Freeing also clears the pointers, so the record does not keep addresses of released
        // memory.
        EXPECT_EQ(o.puntos, nullptr);
        EXPECT_EQ(o.muros, nullptr);
    }
}

TEST_F(Obra, LosDatosDeCombinacionPorDefectoSustituyenLosDelConstructor)
{
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    // A new job has two gravity hypotheses, each solved in its own front hypothesis with
    // coefficient 1.0. Both enter the global stability.
    const datosCalc_t *d = o.datosCalc;
    EXPECT_EQ(d->numHipotesisFrontEstaticas, 2);
    EXPECT_EQ(d->numHipotesisRealEstaticas, 2);
    EXPECT_EQ(d->numTipos[0], 1);
    EXPECT_EQ(d->numTipos[1], 1);
    EXPECT_EQ(d->indiceH[0], 0);
    EXPECT_EQ(d->indiceH[1], 1);
    EXPECT_EQ(d->coefH[0], 1.0);
    EXPECT_EQ(d->coefH[1], 1.0);
    // The two lines below index the list, so a shorter one must stop the test here.
    ASSERT_EQ(d->estab_global->numHipotesisGravitatoria, 2);
    EXPECT_EQ(d->estab_global->hipGravitatoria[0], 0);
    EXPECT_EQ(d->estab_global->hipGravitatoria[1], 1);
    obra_libera(&o);
}

TEST_F(Obra, ElVientoPorDefectoDependeDeLaNormaDeHormigon)
{
    // Code 3 changes only the four direction coefficients, to 1.3, and code 5 only the
    // displacement factor, to 1.59; the other two rows keep 1.0 for both.
    struct Caso {
        int32_t norma;
        double coef, factor;
    } casos[] = {{1, 1.0, 1.0}, {3, 1.3, 1.0}, {5, 1.0, 1.59}, {6, 1.0, 1.0}};
    for (const Caso &c : casos) {
        // The job takes its code from the global settings when it is created, so the value must be
        // in place before obra_crea.
        Internacional.norma = c.norma;
        obra_t o;
        obra_crea(&o, CIERTO, FALSO);
        SCOPED_TRACE(c.norma);
        const viento_t &v = o.viento;
        EXPECT_EQ(o.normaHorm, c.norma);
        // Both directions are on but no wind code is chosen, so a new job has no wind until one
        // is.
        EXPECT_EQ(v.viento, VNT_NINGUNO);
        EXPECT_EQ(v.viento_x, CIERTO);
        EXPECT_EQ(v.viento_y, CIERTO);
        for (double x : {v.coef_mas_x, v.coef_menos_x, v.coef_mas_y, v.coef_menos_y}) EXPECT_EQ(x, c.coef);
        EXPECT_EQ(v.factor_desplazamientos, c.factor);
        EXPECT_EQ(v.ancho_x, -1.0);
        // From here on the values are the same in every row: the defaults of each wind code do not
        // depend on the concrete code.
        EXPECT_EQ(v.viento_NTE.zona, 1);
        EXPECT_EQ(v.viento_CIRSOC.velocidad, 27.2);
        EXPECT_EQ(v.viento_BRASIL.velocidad_basica, 45.0);
        EXPECT_EQ(v.viento_BRASIL.categoria, 3);
        EXPECT_EQ(v.viento_BRASIL.factor_topografico_menos_y, 1.0);
        EXPECT_EQ(v.viento_URUGUAY.velocidad, 43.9);
        EXPECT_EQ(v.viento_URUGUAY.categoria, 2);
        EXPECT_EQ(v.viento_URUGUAY.factor_velocidad_2, 1.15);
        EXPECT_EQ(v.viento_PARAGUAY.velocidad_basica, 50.0);
        EXPECT_EQ(v.viento_PARAGUAY.categoria, 2);
        EXPECT_EQ(v.viento_GENERAL.nombre_curva_presiones, nullptr);
        EXPECT_EQ(v.viento_GENERAL.coef_y, 1.2);
        EXPECT_EQ(v.viento_GENERAL.factor_y, 1.0);
        EXPECT_EQ(v.viento_MEXICO.presion, 30.0);
        EXPECT_EQ(v.viento_MEXICO.tipo_terreno, 1);
        EXPECT_EQ(v.viento_MEXICO.coef_presion, 1.3);
        obra_libera(&o);
    }
}

// A named job with one group of one floor, calculated and with results, a
// wind pressure curve and a column: freeing drops everything first.
TEST_F(Obra, LiberarUnaObraConNombreCalculadaQuitaCalculoYResultados)
{
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica("/OBRAS/A.Q8E");
    o.titulo_1 = cad_duplica("Titulo");
    // The groups and floors are built by hand, so counts and arrays must agree: one group holding
    // one floor, and one floor in the job.
    o.numGrupos = 1;
    o.grupo = (grupo_t *)mem_calloc(1, sizeof(grupo_t));
    o.grupo[0].numPlantas = 1;
    // The group and floor seismic records are made from the job's own, which therefore has to
    // exist first.
    o.grupo[0].sismo = datsismo_crea_grupo(o.sismo);
    o.grupo[0].desplRotulos = desrot_crea();
    o.numPlantas = 1;
    o.planta = (planta_t *)mem_calloc(1, sizeof(planta_t));
    o.planta[0].altura = 3.0;
    o.planta[0].sismo = datsismo_crea_planta(o.sismo);
    o.planta[0].nombrePlanta = cad_duplica("Baja");
    obra_material_defecto(&o.planta[0].horm_pilares_y_pantallas, MAT_HORMIGON);
    obra_material_defecto(&o.planta[0].horm_adicional, MAT_HORMIGON);
    // A new job has a single level. The group needs a second one before the levels are recomputed
    // and before the column's point can be tied to planes 0 to 1.
    cota_inserta_asoc(1, 1, o.puntos, 1);
    obra_actualiza_niveles(&o);

    o.numPilares = 1;
    o.pilar = (pilar_t *)mem_calloc(1, sizeof(pilar_t));
    pilar_t &p = o.pilar[0];
    p.ref = cad_duplica("P1");
    p.punto = prueba_anyade_punto(o.puntos, 0.0, 0.0);
    // The range matches the gpi and gpf of the column set just below.
    cota_asocia_rango(p.punto, 0, 1, o.puntos);
    p.gpi = 0;
    p.gpf = 1;
    p.numPlantas = 1;
    p.planta = (planta_pilar_t *)mem_calloc(1, sizeof(planta_pilar_t));
    p.planta[0].pieza = descpiez_crea_metalica(prueba_miembro_crea(10), FALSO);
    p.planta[0].tramos.numTramos = 1;
    p.planta[0].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    p.dat_placa_anclaje = prueba_placa();

    // The flag and the calculation records go together, for the job, the group, the column and its
    // floor. The same holds for con_resultados and the results.
    o.calculada = CIERTO;
    o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    o.grupo[0].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    // The column keeps one record for its base and one for each floor, created here with 0 and 1.
    p.calc = pilcalc_crea(0);
    p.planta[0].calc = pilcalc_crea(1);
    o.con_resultados = CIERTO;
    p.result = pires_crea(0);
    p.result->arranque.tipoPil = DESCPIEZ_METALICA;
    p.result->arranque.insuficiente = CIERTO;
    p.planta[0].result = pires_crea(1);
    p.planta[0].result->tramo[0].insuficiente = CIERTO;
    o.viento.viento_GENERAL.nombre_curva_presiones = cad_duplica("CURVA");
    o.viento.viento_GENERAL.puntos_curva_presiones = arr_Crear(0, elem_PUNTO2D, 0);
    // The job built by hand is known to be consistent at this point, so a failure further down
    // comes from the release.
    EXPECT_EQ(prueba_invariantes_obra(&o), "");

    obra_libera(&o);
    EXPECT_EQ(o.calculada, FALSO);
    EXPECT_EQ(o.con_resultados, FALSO);
    EXPECT_EQ(o.numPilares, 0);
    EXPECT_EQ(o.nombre, nullptr);
}

TEST_F(Obra, LosNivelesSiguenLaCotaDeCimentacionYMuevenLasAlturasDelSismo)
{
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    obra_sismo(&o)->sismo_NTE.altura = 10.0;   // a set height follows the top level
    obra_pon_cota_cimentacion(&o, 1.5);
    obra_actualiza_niveles(&o);
    EXPECT_EQ(o.puntos->z[0], 1.5);
    EXPECT_EQ(o.puntos->nivelesCalculados, CIERTO);
    // The foundation rises by 1.5 and takes the levels with it, so the height goes from 10.0 to
    // 11.5.
    EXPECT_DOUBLE_EQ(obra_sismo(&o)->sismo_NTE.altura, 11.5);
    // A height of -1.0 counts as not set and must not move; shifting it would give 0.5, which
    // would pass for a real height.
    EXPECT_EQ(obra_sismo(&o)->sismo_italia.altura, -1.0);
    EXPECT_EQ(obra_cota_planta(&o, 0), 1.5);
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
    obra_pon_cota_cimentacion(&o, 0.0);
    obra_actualiza_niveles(&o);
    obra_libera(&o);
}

TEST_F(Obra, SinEstructuraNiConductosEsUnFallo)
{
    // Reports have to be ignored before the job is created, since creating it raises one. The flag
    // then keeps TearDown from failing on it.
    ignora_informes();
    esperados_ = true;
    obra_t o;
    obra_crea(&o, FALSO, FALSO);
    EXPECT_EQ(informes("con_estructura || con_conductos"), 1);
    EXPECT_EQ(obra_es_de_estructura(&o), CIERTO);   // a record with neither flag
    // Creation carries on after the report and leaves a job that must be freed like any other.
    obra_libera(&o);
    // The count is still 1, so freeing such a job reports nothing more.
    EXPECT_EQ(informes("con_estructura || con_conductos"), 1);
}

// The whole result set of a calculation goes, whichever caller drops it;
// the job's other files, another job's and the slab files of another
// folder stay.
TEST_F(Obra, SeBorranLosFicherosDeCalculoQueExisten)
{
    // These names are all looked for in the job's own TMP folder. Some carry the job's name and
    // the others are fixed, so only the folder ties those to the job.
    const char *const borrados[] = {"CASA.EHP", "CASA.EPG", "CASA.DES", "CASA.DSS", "CASA.DEP", "CASA.DEQ",
                                    "CASA.MUR", "CASA.EPP", "CASA.DPP", "LS.ali",   "LS.idx",   "LS.des",
                                    "LS.esf",   "LS.env",   "LS.cua",   "LS.ley",   "LS.pnz",
                                    "barra.pes", "entrebar.pes", "barrainc.pes", "atrancim.pes", "esfbar.dat", "esfbar.ind"};
    // Near misses: other extensions, another job's name in the same folder, a name that merely
    // starts with LS, and names from the deleted set in other folders.
    const char *const quedan[] = {"OBRAS/CASA.TMP/CASA.LST", "OBRAS/CASA.TMP/OTRA.EHP", "OBRAS/CASA.TMP/CASA.ARM",
                                  "OBRAS/CASA.TMP/LSX.DES",  "OBRAS/CASA.TMP/MA001.ALO", "OBRAS/CASA.DAT/CASA.EHP",
                                  "OBRAS/CASA.DAT/LS.des",   "OBRAS/OTRA.TMP/OTRA.DEQ",  "OBRAS/OTRA.TMP/LS.ali",
                                  "OBRAS/OTRA.TMP/barra.pes", "OBRAS/CASA.DAT/esfbar.dat"};
    for (const char *f : borrados) UnidadPrueba::escribe(unidad.en(std::string("OBRAS/CASA.TMP/") + f), "x");
    for (const char *f : quedan) UnidadPrueba::escribe(unidad.en(f), "x");
    // The folder follows from the job's path: C:\OBRAS\CASA.Q8E leads to OBRAS/CASA.TMP on the
    // test drive.
    obra_borra_ficheros_calculo("C:\\OBRAS\\CASA.Q8E");
    for (const char *f : borrados)
        EXPECT_FALSE(std::filesystem::exists(unidad.en(std::string("OBRAS/CASA.TMP/") + f))) << f;
    for (const char *f : quedan) EXPECT_TRUE(std::filesystem::exists(unidad.en(f))) << f;
    // with none of them there nothing is reported
    obra_borra_ficheros_calculo("C:\\OBRAS\\CASA.Q8E");
    for (const char *f : quedan) EXPECT_TRUE(std::filesystem::exists(unidad.en(f))) << f;
}

// A named job frees its earth-pressure laws with its walls (the program
// used to end at the check that an empty job holds none).
TEST_F(Obra, LiberarUnaObraConNombreQuitaSusLeyesDeEmpuje)
{
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica("/OBRAS/E.Q8E");
    o.titulo_1 = cad_duplica("E");
    // Two laws, so that the release has to go through the list and not just drop its first entry.
    for (int i = 0; i < 2; i++) arr_AnyadirPuntero(o.empujes_terreno, prueba_ley_empuje(0.0, 2.0));
    obra_libera(&o);
    // The list itself must be gone too, not merely emptied.
    EXPECT_EQ(o.empujes_terreno, nullptr);
    EXPECT_EQ(o.nombre, nullptr);
}
