// opciones_plt.cpp - fuzz target of the option files of the other plan
// kinds (defplano_opc.h): the first byte chooses the file (its value modulo
// 8: ENVOLVEN, ETIQUETA, PLORIX, VIGAS, CARGCIM, DESPPIL, CUADPIL,
// ESCALERA), the rest is the file.  Any text is read to options or
// a refusal with a line and a reason that leaves the defaults; options read
// are written, read back and written the same bytes.
#include <cstdint>
#include <cstring>

#include "defplano_opc.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "tipopl.h"
#include "velkconf.h"
#include "velkstr.h"

template <typename T>
static void vuelta(const char *texto, size_t tam, const char *nombre,
                   BOOL (*lee)(const char *, size_t, const char *, T *, tpl_error_t *), char *(*escribe)(const T *),
                   void (*defecto)(T *))
{
    T o;
    tpl_error_t e = {};
    BOOL ok = FALSO;
    if (!fz_lee([&] { ok = lee(texto, tam, nombre, &o, &e); })) return;   // a warning the test run ends on
    if (!ok) {
        T d;
        defecto(&d);
        char *a = escribe(&o), *b = escribe(&d);
        fz_exige(a != NULL && b != NULL && strcmp(a, b) == 0, nombre, "a refused file keeps what it read");
        if (a != NULL) cad_libera(a);
        if (b != NULL) cad_libera(b);
        fz_exige(e.linea >= 1 && e.motivo[0] != '\0', nombre, "a refusal without its line or reason");
        return;
    }
    char *primera = escribe(&o);
    fz_exige(primera != NULL, nombre, "options read that the file cannot hold");
    if (primera == NULL) return;
    T otra;
    BOOL releida = FALSO;
    fz_exige(fz_lee([&] { releida = lee(primera, strlen(primera), nombre, &otra, &e); }) && releida, nombre,
             "the file written is refused");
    char *segunda = escribe(&otra);
    fz_exige(segunda != NULL && strcmp(primera, segunda) == 0, nombre, "the file read back writes other bytes");
    cad_libera(primera);
    if (segunda != NULL) cad_libera(segunda);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam < 1) return 0;
    Internacional.idioma = 1;
    const char *texto = reinterpret_cast<const char *>(datos + 1);
    const size_t n = tam - 1;
    switch (datos[0] % 8) {
    case 0:
        vuelta<defplano_envolventes_t>(texto, n, "ENVOLVEN.PLT", defplano_lee_envolventes_texto,
                                       defplano_texto_envolventes, defplano_envolventes_defecto);
        break;
    case 1:
        vuelta<defplano_etiquetas_t>(texto, n, "ETIQUETA.PLT", defplano_lee_etiquetas_texto, defplano_texto_etiquetas,
                                     defplano_etiquetas_defecto);
        break;
    case 2:
        vuelta<defplano_porticos_t>(texto, n, "PLORIX.PLT", defplano_lee_porticos_texto, defplano_texto_porticos,
                                    defplano_porticos_defecto);
        break;
    case 3:
        vuelta<defplano_vigas_t>(texto, n, "VIGAS.PLT", defplano_lee_vigas_texto, defplano_texto_vigas,
                                 Internacional.norma == 5 ? defplano_vigas_defecto_norma5 : defplano_vigas_defecto);
        break;
    case 4:
        vuelta<defplano_cargcim_t>(texto, n, "CARGCIM.PLT", defplano_lee_cargcim_texto, defplano_texto_cargcim,
                                   Internacional.norma == 5 ? defplano_cargcim_defecto_norma5 : defplano_cargcim_defecto);
        break;
    case 5:
        vuelta<defplano_desppil_t>(texto, n, "DESPPIL.PLT", defplano_lee_desppil_texto, defplano_texto_desppil,
                                   defplano_desppil_defecto);
        break;
    case 6:
        vuelta<defplano_cuadpil_t>(texto, n, "CUADPIL.PLT", defplano_lee_cuadpil_texto, defplano_texto_cuadpil,
                                   defplano_cuadpil_defecto);
        break;
    default:
        vuelta<defplano_escaleras_t>(texto, n, "ESCALERA.PLT", defplano_lee_escaleras_texto, defplano_texto_escaleras,
                                     defplano_escaleras_defecto);
        break;
    }
    return 0;
}
