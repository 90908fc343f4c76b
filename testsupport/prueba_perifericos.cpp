// prueba_perifericos.cpp - the installation's devices for the plans' tests (prueba_perifericos.h).
#include "prueba_perifericos.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "velkperi.h"
#include "velkspy.h"

// Builds a test installation in the unit's drive: a printers profile, the variable naming it, the
// default formats and a list of three devices that the real writer stores. The file and the
// variable take their path from this one function, so they agree.
std::string prueba_perfil_impresoras(const UnidadPrueba &u) { return u.en("impresoras.ini").string(); }

// Returned by value, with the settings block still referenced by hDevMode. The one indice serves
// as sheet format, installed index and device index, so the second printer has 1 in all three.
static periferico_t impresora(const char *nombre, const char *impr, const char *driver, const char *salida,
                              uint16_t indice, int16_t copias)
{
    periferico_t p = {};
    snprintf(p.nombre, sizeof p.nombre, "%s", nombre);
    p.tipo = PT_IMPR_WIN;
    p.formato = indice;
    p.marco = CIERTO;
    snprintf(p.impwin.nombre, sizeof p.impwin.nombre, "%s", impr);
    snprintf(p.impwin.driver, sizeof p.impwin.driver, "%s", driver);
    snprintf(p.impwin.salida, sizeof p.impwin.salida, "%s", salida);
    p.impwin.indice_inst = indice;
    p.impwin.indice_peri = indice;
    plat_imp_modo_t modo = {};
    snprintf(modo.dispositivo, sizeof modo.dispositivo, "%s", impr);
    modo.orientacion = 2;
    modo.copias = copias;
    p.impwin.hDevMode = perif_bloque_de_modo(&modo);
    return p;
}

void prueba_instala_perifericos(UnidadPrueba &u)
{
    std::filesystem::create_directories(u.en("usr/VELK/PLANOS"));
    // The temporary stream closes at the end of the statement, so the profile is complete before
    // the variable names it.
    std::ofstream(prueba_perfil_impresoras(u), std::ios::binary)
        << "[devices]\nLaser=VIRTUAL,LPT1:,300,210,297\nTrazador=HPGL,COM1:,300,841,1189\n";
    u.pon("VELK_IMPRESORAS", prueba_perfil_impresoras(u));
    perif_formatos_defecto();
    lista_perifericos_t l = {};
    l.numero = 3;
    // Zeroed memory leaves the DXF fields not set below at zero.
    l.lista = static_cast<periferico_t *>(mem_calloc(3, sizeof(periferico_t)));
    l.lista[0] = impresora(PRUEBA_PERIFERICOS[0], "Laser", "VIRTUAL", "LPT1:", 0, 1);
    l.lista[1] = impresora(PRUEBA_PERIFERICOS[1], "Trazador", "HPGL", "COM1:", 1, 2);
    periferico_t &d = l.lista[2];
    snprintf(d.nombre, sizeof d.nombre, "%s", PRUEBA_PERIFERICOS[2]);
    d.tipo = PT_DXF;
    d.formato = 3;
    d.limites = CIERTO;
    snprintf(d.dxf.directorio, sizeof d.dxf.directorio, "%s", "\\CAD");
    d.dxf.divEscala = 100;
    // As an argument of "%s" the text isn't read as a format, so both percent signs are stored.
    snprintf(d.dxf.phi, sizeof d.dxf.phi, "%s", "%%c");
    snprintf(d.dxf.tipoLetra, sizeof d.dxf.tipoLetra, "%s", "monotxt");
    d.dxf.paraAutocad = CIERTO;
    d.dxf.juegoCaracteres = 1;
    perif_graba_perifericos(&l);
    perif_libera_perifericos(&l);
}
