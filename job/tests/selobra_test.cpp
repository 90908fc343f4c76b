// Tests of the job switch and of the group files: the job dialog stood in
// by a script, the job files and folders on the test's drive.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cajas_obra.h"
#include "chkobra_falso.h"
#include "entpil.h"
#include "fobra.h"
#include "obra_fixture.h"
#include "obrafich.h"
#include "obrapath.h"
#include "selobra.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

namespace {

// The job dialog's script: the answer, the job name it hands back, and
// whether it asks for a new job first.
struct Guion {
    int16_t resultado = DFICH_NADA;
    std::string nombre;
    bool pide_nueva = false;
    int llamadas = 0;
    std::string carpeta;   // the folder it was opened on
    std::string ext;
} s_guion;

Guion guion(int16_t resultado, const char *nombre, bool pide_nueva = false)
{
    Guion g;
    g.resultado = resultado;
    g.nombre = nombre;
    g.pide_nueva = pide_nueva;
    return g;
}

int16_t dialogo(const char *ext, char *ruta, char *nombre, int16_t tam, char *titulo, dfich_func_ficheros_t,
                dfich_func_titulo_t, dfich_func_nueva_t nueva, int32_t)
{
    s_guion.llamadas++;
    s_guion.carpeta = ruta;
    s_guion.ext = ext;
    if (s_guion.pide_nueva) {
        char r[VELK_MAX_PATH], t[256] = "";
        snprintf(r, sizeof r, "%s", ruta);
        int16_t u = 2;
        if (!nueva(r, sizeof r, t, &u, 1)) return DFICH_NADA;
        snprintf(titulo, (size_t)tam, "%.200s", t);
    }
    snprintf(nombre, 256, "%s", s_guion.nombre.c_str());
    return s_guion.resultado;
}

class Seleccion : public PruebaObra {
protected:
    Seleccion() : PruebaObra("selobra (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        unidad.pon("VELKTEST", "1");
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
        s_guion = Guion();
        selobra_pon_dialogo_obras(dialogo);
        prueba_chk_llamadas.clear();
        prueba_dgdatgen_nombre.clear();
        entpil_servicios_t srv = *entpil_servicios();
        srv.dgdatgen_datos_generales = prueba_dgdatgen_datos_generales;
        entpil_registra_servicios(&srv);
        prueba_obra_grupos(&o, {1, 2, 1}, CIERTO, FALSO);
        o.nombre = cad_duplica(ruta("CASA").c_str());
        o.titulo_1 = cad_duplica("Casa");
    }
    void TearDown() override
    {
        selobra_pon_dialogo_obras(NULL);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // The main file of job n in the default folder.
    static std::string ruta(const std::string &n)
    {
        char r[VELK_MAX_PATH];
        obra_nombre_fichero(NULL, n.c_str(), CIERTO, FALSO, r, sizeof r);
        return r;
    }
    static void escribe(const char *ruta_suite, const std::string &contenido)
    {
        vdir_crea_directorios_de_fichero(ruta_suite);
        FILE *f = lc_fopen(ruta_suite, "wb", "selobra_test", __LINE__);
        fputs(contenido.c_str(), f);
        lc_fclose(f);
    }
    static std::string lee(const char *ruta_suite)
    {
        if (!vdir_existe_fichero(ruta_suite)) return "(no)";
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta_suite, sis);
        return UnidadPrueba::lee(sis);
    }
    // A group file of job o: PLN in the data folder, FUS in the temporary one.
    std::string grupo(uint16_t g, bool pln)
    {
        char n[16];
        snprintf(n, sizeof n, pln ? "GR%03u.PLN" : "GR%03u.FUS", (unsigned)g);
        char *r = pln ? opath_fichero_dat(o.nombre, n) : opath_fichero_tmp(o.nombre, n);
        std::string s = r;
        cad_libera(r);
        return s;
    }
    void pon_grupo(uint16_t g, bool con_fus = true)
    {
        escribe(grupo(g, true).c_str(), "pln" + std::to_string(g));
        if (con_fus) escribe(grupo(g, false).c_str(), "fus" + std::to_string(g));
    }
    std::string estado(uint16_t desde, uint16_t hasta)
    {
        std::string r;
        for (uint16_t g = desde; g <= hasta; g++)
            r += std::to_string(g) + ":" + lee(grupo(g, true).c_str()) + "/" + lee(grupo(g, false).c_str()) + " ";
        return r;
    }
    // Another job written to its main file.
    void otra_obra(const std::string &n, std::initializer_list<uint16_t> grupos)
    {
        obra_t x;
        prueba_obra_grupos(&x, grupos, CIERTO, FALSO);
        x.nombre = cad_duplica(ruta(n).c_str());
        x.titulo_1 = cad_duplica(("Obra " + n).c_str());
        obra_graba(&x);
        obra_libera(&x);
    }
    std::string mensajes() { return UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST")); }
    obra_t o;
};

TEST_F(Seleccion, FicherosDeGrupos)
{
    // Five groups, group 3 without its drawing.
    while (o.numGrupos < 5) prueba_anyade_grupo(&o, 1);
    for (uint16_t g = 1; g <= 5; g++) pon_grupo(g, g != 3);

    selobra_desplaza_grupos(NULL, &o, 5, 1);   // after the last: nothing moves
    EXPECT_EQ(estado(5, 6), "5:pln5/fus5 6:(no)/(no) ");
    selobra_desplaza_grupos(NULL, &o, 2, 1);   // 5, 4, 3 become 6, 5, 4
    EXPECT_EQ(estado(1, 6), "1:pln1/fus1 2:pln2/fus2 3:(no)/(no) 4:pln3/(no) 5:pln4/fus4 6:pln5/fus5 ");

    prueba_anyade_grupo(&o, 1);                 // six groups now
    selobra_copia_grupo(NULL, &o, 1, 3);
    EXPECT_EQ(estado(1, 3), "1:pln1/fus1 2:pln2/fus2 3:pln1/fus1 ");
    selobra_cierra_hueco_grupo(NULL, &o, 2);    // 2 goes, 3..6 move down
    EXPECT_EQ(estado(1, 6), "1:pln1/fus1 2:pln1/fus1 3:pln3/(no) 4:pln4/fus4 5:pln5/fus5 6:(no)/(no) ");
    selobra_cierra_hueco_grupo(NULL, &o, 6);    // the last group: only deleted
    EXPECT_EQ(estado(5, 6), "5:pln5/fus5 6:(no)/(no) ");
    selobra_mueve_grupo(NULL, &o, 3, 1);        // a move replaces the target's files
    EXPECT_EQ(estado(1, 3), "1:pln3/(no) 2:pln1/fus1 3:(no)/(no) ");
    selobra_borra_grupo(&o, 2);
    EXPECT_EQ(estado(2, 2), "2:(no)/(no) ");

    char *c = selobra_carpeta_obra(&o);
    EXPECT_EQ(std::string(c) + "CASA.q8e", ruta("CASA"));
    cad_libera(c);
}

TEST_F(Seleccion, CancelarDejaLaObra)
{
    EXPECT_FALSE(selobra_cambia_obra(&o));
    EXPECT_EQ(s_guion.llamadas, 1);
    EXPECT_EQ(s_guion.ext, "q8e");
    char defecto[VELK_MAX_PATH];
    obra_directorio_defecto(defecto, sizeof defecto);
    EXPECT_EQ(s_guion.carpeta, defecto);
    EXPECT_EQ(o.nombre, ruta("CASA"));
    EXPECT_EQ(o.numGrupos, 3);
    EXPECT_FALSE(vdir_existe_fichero(ruta("CASA").c_str()));   // nothing written
    // A new job begun and cancelled in the general data dialog.
    s_guion.pide_nueva = true;
    EXPECT_FALSE(selobra_cambia_obra(&o));
    EXPECT_EQ(o.nombre, ruta("CASA"));
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

TEST_F(Seleccion, ObraNuevaConCarpetasDeOtraAnterior)
{
    // A job NUEVA once lived here: its folders still hold files.
    char *viejo = opath_fichero_dat(ruta("NUEVA").c_str(), "GR001.PLN");
    escribe(viejo, "viejo");
    char *viejo_tmp = opath_fichero_tmp(ruta("NUEVA").c_str(), "GR001.FUS");
    escribe(viejo_tmp, "viejo");
    s_guion = guion(DFICH_NUEVA, "NUEVA", true);
    prueba_dgdatgen_nombre = "NUEVA";
    EXPECT_TRUE(selobra_cambia_obra(&o));
    EXPECT_EQ(o.nombre, ruta("NUEVA"));
    EXPECT_STREQ(o.titulo_1, "Titulo de NUEVA");
    EXPECT_EQ(o.numGrupos, 0);
    EXPECT_FALSE(vdir_existe_fichero(viejo));
    EXPECT_FALSE(vdir_existe_fichero(viejo_tmp));
    EXPECT_TRUE(vdir_existe_fichero(ruta("CASA").c_str()));    // the job that was open, saved
    EXPECT_FALSE(vdir_existe_fichero(ruta("NUEVA").c_str()));  // the new one is not written yet
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
    cad_libera(viejo);
    cad_libera(viejo_tmp);
}

TEST_F(Seleccion, ObraExistenteYObraQueYaNoSeLee)
{
    otra_obra("OTRA", {2, 1});
    s_guion = guion(DFICH_ABIERTA, "OTRA");
    EXPECT_TRUE(selobra_cambia_obra(&o));
    EXPECT_EQ(o.nombre, ruta("OTRA"));
    EXPECT_EQ(o.numGrupos, 2);
    EXPECT_EQ(o.numPlantas, 3);
    ASSERT_NE(o.datosRes.tablaPil, nullptr);   // its tables, compared with the installed ones
    EXPECT_EQ(o.datosRes.tablaPil->numTabla, 0);
    EXPECT_EQ(prueba_invariantes_obra(&o), "");

    // A job whose file went away: said, and OTRA open again.
    s_guion = guion(DFICH_ABIERTA, "BORRADA");
    EXPECT_FALSE(selobra_cambia_obra(&o));
    EXPECT_NE(mensajes().find("BORRADA"), std::string::npos) << mensajes();
    EXPECT_EQ(o.nombre, ruta("OTRA"));
    EXPECT_EQ(o.numGrupos, 2);
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

class SeleccionConPreguntas : public Seleccion {
protected:
    void SetUp() override
    {
        Seleccion::SetUp();
        ventanas_arranca();
    }
    void TearDown() override
    {
        ventanas_para();
        Seleccion::TearDown();
    }
};

TEST_F(SeleccionConPreguntas, ObraNuevaSobreUnaQueExiste)
{
    otra_obra("NUEVA", {1});
    char *dato = opath_fichero_dat(ruta("NUEVA").c_str(), "GR001.PLN");
    escribe(dato, "suyo");
    prueba_dgdatgen_nombre = "NUEVA";
    s_guion = guion(DFICH_NUEVA, "NUEVA", true);
    cajas_teclas() = {PLAT_VK_ESCAPE};   // #664# answered no: everything stays
    EXPECT_FALSE(selobra_cambia_obra(&o));
    EXPECT_EQ(cajas_vistas(), 1);
    EXPECT_EQ(o.nombre, ruta("CASA"));
    EXPECT_EQ(lee(dato), "suyo");
    EXPECT_TRUE(vdir_existe_fichero(ruta("NUEVA").c_str()));

    s_guion = guion(DFICH_NUEVA, "NUEVA", true);
    cajas_teclas() = {PLAT_VK_RETURN};   // yes: the new job, its folders emptied
    EXPECT_TRUE(selobra_cambia_obra(&o));
    EXPECT_EQ(o.nombre, ruta("NUEVA"));
    EXPECT_FALSE(vdir_existe_fichero(dato));
    cad_libera(dato);
}

}  // namespace
