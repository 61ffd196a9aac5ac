# A development key pair for signing hot-update modules, made once per build folder and never
# committed; the trust asset beside it goes into the built-in resources of development builds.
# Rebuilding the tool keeps the key: the command runs only when a file is missing.

function(vostre_dev_signing_key tool)
  set(folder ${CMAKE_BINARY_DIR}/keys)
  set(private ${folder}/dev-signing.key)
  set(public ${folder}/dev-signing.pub)
  set(trust ${folder}/HotUpdateTrust.asset)
  add_custom_command(
    OUTPUT ${private} ${public} ${trust}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${tool} keygen ${private} ${public} --trust ${trust}
    COMMENT "Making the development signing key"
    VERBATIM)
  add_custom_target(vostre_dev_signing_key ALL DEPENDS ${private} ${public} ${trust})
  set(VOSTRE_DEV_PRIVATE_KEY ${private} CACHE INTERNAL "development signing key (PEM)")
  set(VOSTRE_DEV_PUBLIC_KEY ${public} CACHE INTERNAL "development public key (PEM)")
  set(VOSTRE_DEV_TRUST_ASSET ${trust} CACHE INTERNAL "HotUpdateTrust asset trusting the development key")
endfunction()
